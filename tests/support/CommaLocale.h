#pragma once
// Switches the C library to a locale whose decimal point is a comma for the life of the object,
// building the locale in a temporary folder when the system has none. `Available()` tells whether
// that worked; the Qt default locale is the caller's to set.
#include <QByteArray>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

class CommaLocale
{
public:
    CommaLocale()
    {
        const char* name = "de_DE.UTF-8";
        if (!std::setlocale(LC_ALL, name)) {
            const std::string cmd =
                "localedef -i de_DE -f UTF-8 " + dir_.path().toStdString() + "/" + name + " 2>/dev/null";
            if (std::system(cmd.c_str()) == 0)
                setenv("LOCPATH", dir_.path().toUtf8().constData(), 1);
            std::setlocale(LC_ALL, name);
        }
        const std::lconv* conv = std::localeconv();
        available_ = conv && conv->decimal_point && conv->decimal_point[0] == ',';
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Available() const { return available_; }

private:
    QTemporaryDir dir_;
    bool available_ = false;
};
