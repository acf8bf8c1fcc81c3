// The process-wide set-up of a bench that runs the app in process: log lines
// kept out of the figures, the shipped assets and the app's font.
#pragma once

#include <string>

#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"

struct BenchProcess {
    platform::LogCapture quiet;  // keep the figures readable
    platform::ProcessScope process;
    platform::FreeTypeFontEngine fonts;
    const std::string assets = PF_BENCH_ASSETS_DIR;

    BenchProcess() {
        process.AssetsRoot(assets);
        fonts.Load(platform::FindFontFile(assets));
        process.Fonts(&fonts);
    }
};
