#pragma once
// Every file the program writes (a template, a drawing, a font) is written whole or not at all:
// all of its bytes reach the disk in a temporary file beside it, which then takes the file's name.
// A save that fails leaves an earlier file of that name as it was and no new or cut-short file,
// and says why in the user's words.
#include <QByteArrayView>
#include <QString>
#include <span>

namespace WholeFile {

// What a save does with a symbolic link found at the file's name.
enum class AtLink {
    // The user's own link: the file it points to is replaced, and the link stays (a template saved
    // over link.STU updates the file the link names).
    Follow,
    // A fixed name in a folder other users share (a font beside the drawing in /tmp): the new file
    // takes the name itself, so a link there is replaced, never followed, and no byte goes where it
    // points. Where the name is another user's, the system refuses and the save fails.
    Replace,
};

// Writes `parts`, one after the other, as the file at `path`. False, with the reason in `reason`
// (FailureReason), when the file could not be written whole; the file is then untouched. A file
// replaced keeps the old one's mode and, where the user may set it, its group.
bool Save(const QString& path, std::span<const QByteArrayView> parts, QString* reason = nullptr,
          AtLink link = AtLink::Follow);
bool Save(const QString& path, QByteArrayView bytes, QString* reason = nullptr, AtLink link = AtLink::Follow);

// Why a save to `path` failed, in the user's words for the common cases (the folder is missing, no
// permission, the disk is full, a read-only disk or file, the file size limit, a failing disk); for
// the rest the system's own words, `systemText`.
QString FailureReason(const QString& path, const QString& systemText);

// From here on a write past the process's file size limit fails with "file too large", as a full
// disk fails it, instead of ending the program with everything it holds unsaved.
void SurviveFileSizeLimit();

// The call that flushes a written file to the disk (fsync, answering -1 with errno set on
// failure). Tests put in one that answers as other file systems do; nullptr puts fsync back.
// Returns the call it replaces.
using SyncCall = int (*)(int fd);
SyncCall UseSync(SyncCall sync);

} // namespace WholeFile
