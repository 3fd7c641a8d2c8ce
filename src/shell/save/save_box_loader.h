#pragma once
// The only way the progress record is read and written. There is no shared copy: a Write stores
// all seven entries of the writer's record, so the last writer wins as a whole.
#include "shell/save/save_box.h"

#include "platform/storage/preferences.h"

namespace Corvane {

class SaveBoxLoader {
public:
    // Fills aSaveBox from the store in place; entries never written keep its values. With no
    // record, a new one with the defaults is filled and returned.
    static SaveBox& Load(SaveBox& aSaveBox);
    static SaveBox Load();
    static SaveBox& Load(SaveBox& aSaveBox, const platform::Preferences& aStore);
    static SaveBox Load(const platform::Preferences& aStore);

    // Sets every entry, then hands the store to its background writer at once: progress must
    // not wait for the end of the frame, and the frame must not wait for the disk. A failed
    // write is the store's to report (once) and retry; the game keeps playing.
    static void Write(const SaveBox& aSaveBox);
    static void Write(const SaveBox& aSaveBox, platform::Preferences& aStore);
};

} // namespace Corvane
