// The system's message text for a system error code (an errno value; a
// Windows error code on Windows), for messages shown to the designer.
#pragma once

#include <QString>

QString SysErrorMessage(int code);
