// DownloadResourceClass: one download of a machine pack, from the tap on its
// lobby tile to the machine being playable (or the "Warning" message box).
//
// download(theme) fetches "<content base>Level_<theme>.zip" into the writable
// folder W on a detached worker thread and installs it (installPack): the
// pack's folder "Level_<theme>/" lands on that machine's search path once it
// holds everything the machine needs, and nothing else of W is written. The
// fetch and the unpacking are bounded by the settings' limits. A poll on the
// main thread (every 0.1 s, first after 0.5 s) watches the worker and does
// everything the game sees: the player record, the download queue, the
// notifications and the message box.
//
// Threads: the worker touches only what it shares with the poll (state,
// percent, bytes received, the cancel flag and the failure text), always under
// the one process-wide mutex; it holds its own copies of the addresses and
// never this object, so the object may go away while the worker still runs.
//
// Watchdog: when no new byte arrives for the settings' stall poll limit (500
// polls, about 50 s) the poll sets cancel and the transfer stops within a
// second, ending as a failure.
//
// Ownership: create() hands back an autoreleased object; the lobby gives it to
// the player record's download queue (DataCenter::pushDownVec), which holds it
// until the poll has reported the end and taken it out again. Each object
// serves one download: a new tap after a failure makes a new one.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

struct PackInstall;
struct TransferRequest;

class DownloadResourceClass : public eng::Ref {
public:
    static DownloadResourceClass* create();

    // Starts the download of theme `theme` (0 to 7). False, with a log line,
    // for another index or a second call on the same object.
    bool download(int theme);

    // The main-thread poll; runs on the scheduler while the download runs.
    void checkProgress(float dt);
    // Run by the poll when the worker has ended.
    void downloadSuccess();
    void downloadFailure();

    // What the lobby reads every frame (under the shared mutex, like every
    // access to the percent).
    int getThemeIndex() const { return m_themeIndex; }
    int getPercent() const;
    bool isPolling() const { return m_polling; }
    const std::string& getUrl() const { return m_url; }

private:
    // The worker's result.
    static constexpr int kRunning = 0;
    static constexpr int kFailed = 1;
    static constexpr int kInstalled = 2; // downloaded and unpacked

    struct Shared;

    DownloadResourceClass() = default;
    ~DownloadResourceClass() override;

    // Worker side: records the byte counts of the transfer and answers
    // whether it may go on (false once the watchdog has cancelled it).
    static bool progressValueCallback(Shared& shared, std::int64_t total, std::int64_t now);
    static void workThread(std::shared_ptr<Shared> shared, TransferRequest request, PackInstall install);
    // Under the mutex: the stall watchdog's share of one poll.
    void watchForStall(Shared& shared);

    std::string m_url;
    std::string m_zipPath;
    std::string m_targetFolder;
    std::int64_t m_lastReceived = 0; // bytes seen by the poll that last saw new ones
    int m_stallPolls = 0;            // polls since the last new byte
    int m_stallPollLimit = 0;
    int m_themeIndex = -1;
    bool m_polling = false;
    bool m_started = false;
    std::shared_ptr<Shared> m_shared; // with the worker
};
