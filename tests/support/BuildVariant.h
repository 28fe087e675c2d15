#pragma once
// Which variant of the game a test program was built with. The console
// build keeps the handheld's behaviour (no window, pad, mouse, data search or
// silent start); tests of the desktop edition skip themselves there with
// SKIP_ON_CONSOLE, so that the emulated run lists them with the reason.

#ifdef TARVOLIN_CONSOLE_BUILD
constexpr bool ConsoleBuild = true;
#else
constexpr bool ConsoleBuild = false;
#endif

#define SKIP_ON_CONSOLE()                                                                          \
    do {                                                                                           \
        if (ConsoleBuild)                                                                          \
            GTEST_SKIP() << "desktop edition only: the console build keeps the handheld's "        \
                            "behaviour";                                                           \
    } while (false)
