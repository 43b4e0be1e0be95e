// Message boxes: buttons, icons and answers, with the numeric values the windows' code is written in.
#pragma once

#include <string>

namespace tk {

enum class MsgButtons { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MsgBoxRequest {
    std::string prompt;  // lines separated by "\r\n", as the windows write them
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    std::string title;
};

// An input box: a prompt, a title, an empty field, OK and Cancel.
struct InputBoxRequest {
    std::string prompt;
    std::string title;
};

const char* toString(MsgAnswer answer);

}  // namespace tk
