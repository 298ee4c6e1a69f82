#pragma once
// The program's start: what the process holds before it writes its first file, the toolkit's own
// dialogs and buttons in Chinese, the desktop opener and the message box for messages from code
// that knows no widgets, then the splash, which loads the stroke font and opens the main window.

namespace ProgramStart {

// What the process needs before its first file: a write past a file size limit (ulimit -f) fails
// and is reported like a full disk, instead of ending the program with every unsaved value.
void Prepare();

// The whole program; it runs until its last window is closed. The exit code.
int Run(int argc, char** argv);

} // namespace ProgramStart
