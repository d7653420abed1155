#pragma once

#include <string>

#include "engine/Services.h"

// Reports what would otherwise end the program without a word: an uncaught exception or a fatal
// signal. The report, with a stack trace, goes to the log and to crash.log in the data folder.
namespace idle::CrashReporter {

// `log` must last until Stop.
void Start(std::string appId, const std::string& dataFolder, IPlatformLog& log);
// Gives the handlers back to those who had them before.
void Stop();

}  // namespace idle::CrashReporter
