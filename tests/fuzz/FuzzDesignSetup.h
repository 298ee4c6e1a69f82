#pragma once
// What the targets that drive the designs set up alike: messages for the user dropped (a spacing
// list that does not fit, ...: not a target's concern), and the seeds a target writes of its own
// into the folder VELMORA_FUZZ_SEEDS names, when it names one.
#include "Notify.h"

#include <QString>
#include <functional>

// Drops the messages; once per process, whichever of the two entry points comes first.
inline void QuietDesigns()
{
    static const bool quiet = (Notify::Install([](const QString&, const QString&) {}), true);
    (void)quiet;
}

// LLVMFuzzerInitialize of such a target: quiet, then `write` into the seed folder if there is one.
inline int InitializeDesignTarget(const std::function<void(const QString& folder)>& write)
{
    QuietDesigns();
    const QString seeds = qEnvironmentVariable("VELMORA_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        write(seeds);
    return 0;
}
