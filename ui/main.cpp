#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Velmora is built, but it has no main window yet: only the drawing layers exist so far.\n");
    return 0;
}
