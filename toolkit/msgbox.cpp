/*
 * Names each message-box answer in text; an answer value that no case lists gives "?".
 */
#include "toolkit/msgbox.h"

namespace tk {

const char* toString(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Abort: return "Abort";
    case MsgAnswer::Retry: return "Retry";
    case MsgAnswer::Ignore: return "Ignore";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
    }
    // Reached only by a number cast to MsgAnswer that none of the seven answers holds.
    return "?";
}

}  // namespace tk
