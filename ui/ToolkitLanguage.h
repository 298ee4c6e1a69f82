#pragma once
// The toolkit's own texts in the user's language: the file dialogs ("查找范围", "文件名", "保存",
// "取消") and the standard buttons of the message boxes ("是", "否", "确定") read in Chinese inside
// this Chinese program, whatever language the machine is set to. The program's own texts are
// written in Chinese already and are not touched.
namespace ToolkitLanguage {

// Loads the toolkit's Chinese translations into the running application, once; false when the
// translations are not installed, and the toolkit then speaks English.
bool Install();

} // namespace ToolkitLanguage
