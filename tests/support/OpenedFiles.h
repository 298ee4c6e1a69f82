#pragma once
// The files the program asks the desktop to open while the object lives, kept instead of opened.
// The desktop answers `accepted`; false is a desktop with no program for that kind of file.
#include "Desktop.h"

#include <QStringList>

struct OpenedFiles {
    QStringList paths;
    bool accepted = true;

    explicit OpenedFiles(bool accept = true)
        : accepted(accept), m_old(Desktop::Install([this](const QString& path) {
              paths << path;
              return accepted;
          }))
    {
    }
    ~OpenedFiles() { Desktop::Install(std::move(m_old)); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

private:
    Desktop::Opener m_old;
};
