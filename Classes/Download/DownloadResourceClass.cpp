/*
 * Runs one pack download as two halves that meet in Shared: a detached worker that fetches and
 * installs, and a scheduled main-thread poll that reports the end. download() fills the members,
 * starts the poll and launches the worker; the worker's last act is to set the final state, and
 * the next poll sees it, stops itself and runs downloadSuccess or downloadFailure. The poll also
 * cancels a transfer that has stopped delivering bytes. The process-wide mutex guards each access
 * to Shared once the worker may be running.
 */
#include "Classes/Download/DownloadResourceClass.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Download/DownloadSettings.h"
#include "Classes/Download/MachinePackFiles.h"
#include "Classes/Download/PackInstaller.h"
#include "Classes/Download/TransferToFile.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Services.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr char kLogTag[] = "download";
constexpr char kPollKey[] = "DownloadResourceClass::checkProgress";
constexpr float kPollInterval = 0.1f;
constexpr float kFirstPollDelay = 0.5f;
constexpr char kFailureTitle[] = "Warning";
constexpr char kFailureText[] = "Download Failed. Please try again.";

// Shared by every download, never destroyed: a detached worker may still
// take it while the program ends.
std::mutex g_mutex;

eng::Scheduler& scheduler() {
    return *eng::Director::getInstance()->getScheduler();
}

} // namespace

// What the worker and the poll share; every field under g_mutex.
struct DownloadResourceClass::Shared {
    bool cancel = false; // set by the watchdog; the transfer stops when it sees it
    int state = kRunning;
    int percent = 0;           // 0 to 100, whole percent of the pack received
    std::int64_t received = 0; // bytes of the pack received
    std::string failure;       // why the worker failed, for the poll's log line
};

DownloadResourceClass* DownloadResourceClass::create() {
    auto* download = new DownloadResourceClass();
    download->autorelease();
    return download;
}

DownloadResourceClass::~DownloadResourceClass() {
    // The scheduler does not own its targets.
    scheduler().unscheduleAllForTarget(this);
    // Set only while a begin() is still unmatched, so background work is ended once, here or in
    // checkProgress.
    if (m_polling)
        eng::backgroundWork::end();
}

bool DownloadResourceClass::download(int theme) {
    const std::string name = cfg::getThemeName(theme);
    if (m_started || theme < 0 || name.empty()) {
        eng::logf(eng::LogLevel::Error, kLogTag, "refused to download theme %d%s", theme,
                  m_started ? ": this object already downloads" : "");
        return false;
    }
    // Never cleared, so an object whose download failed refuses another try.
    m_started = true;
    m_themeIndex = theme;
    const DownloadSettings& settings = getDownloadSettings();
    const std::string& writable = eng::FileUtils::getInstance().getWritablePath();
    m_url = effectiveContentUrl(settings) + "Level_" + name + ".zip";
    m_zipPath = writable + "Level_" + name + ".zip";
    m_targetFolder = writable;
    // A limit of 0 or less becomes 1, which cancels at the first poll that finds no new byte.
    m_stallPollLimit = std::max(1, settings.stallPollLimit);
    m_shared = std::make_shared<Shared>();

    scheduler().schedule([this](float dt) { checkProgress(dt); }, this, kPollKey, kPollInterval,
                         eng::kRepeatForever, kFirstPollDelay, false);
    m_polling = true;
    eng::backgroundWork::begin(); // headless, game time now waits for the worker
    TransferRequest request{m_url, m_zipPath, settings.caBundle, settings.transfer};
    PackInstall install{m_zipPath, m_targetFolder, name, settings.pack, machinePackFiles(name)};
    try {
        // The worker gets its own reference to Shared and moved-in requests, never `this`, so it
        // can outlive the object.
        std::thread(workThread, m_shared, std::move(request), std::move(install)).detach();
    } catch (const std::system_error& error) {
        std::lock_guard lock(g_mutex);
        m_shared->failure = std::string("cannot start the worker: ") + error.what();
        // Still returns true below: the caller hears of this failure from the poll, through the
        // same path as a failed transfer.
        m_shared->state = kFailed; // the poll reports it like any other failure
    }
    return true;
}

void DownloadResourceClass::workThread(std::shared_ptr<Shared> shared, TransferRequest request,
                                       PackInstall install) {
    const TransferResult transfer = transferToFile(request, [&shared](std::int64_t total, std::int64_t now) {
        return progressValueCallback(*shared, total, now);
    });
    std::string failure;
    bool installed = false;
    // Tested before `ok` so that a cancelled transfer logs the stall as its reason rather than the
    // transfer's own error.
    if (transfer.cancelled)
        failure = "no data arrived for too long";
    else if (!transfer.ok)
        failure = transfer.error;
    else
        installed = installPack(install, failure);

    std::lock_guard lock(g_mutex);
    if (!installed)
        shared->failure = request.url + ": " + failure;
    // Set after the failure text and under the same lock, so a poll that sees kFailed also finds
    // the reason.
    shared->state = installed ? kInstalled : kFailed;
}

bool DownloadResourceClass::progressValueCallback(Shared& shared, std::int64_t total, std::int64_t now) {
    int percent = 0;
    // An unknown total (0) leaves the percent at 0, while the byte count below still feeds the
    // watchdog. The fraction is cut off: 1 of 3 bytes gives 33.
    if (total > 0 && now > 0) {
        const float part = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
        percent = std::min(100, static_cast<int>(part * 100.0f));
    }
    std::lock_guard lock(g_mutex);
    if (shared.cancel)
        return false;
    shared.percent = percent;
    shared.received = now;
    return true;
}

void DownloadResourceClass::checkProgress(float) {
    if (!m_shared)
        return;
    int state = kRunning;
    std::string failure;
    {
        // The lock ends with this block, before the handlers run. The mutex is not recursive, so a
        // notification observer calling getPercent would otherwise deadlock.
        std::lock_guard lock(g_mutex);
        watchForStall(*m_shared);
        state = m_shared->state;
        if (state == kFailed)
            failure = m_shared->failure;
    }
    if (state == kRunning)
        return;
    // Unscheduled before the handlers, so the end is reported once even if they let the scheduler
    // run again.
    scheduler().unschedule(kPollKey, this);
    m_polling = false;
    eng::backgroundWork::end();
    if (state == kInstalled) {
        eng::logf(eng::LogLevel::Info, kLogTag, "installed %s", m_url.c_str());
        downloadSuccess();
    } else {
        eng::logf(eng::LogLevel::Warning, kLogTag, "failed: %s", failure.c_str());
        downloadFailure();
    }
}

void DownloadResourceClass::watchForStall(Shared& shared) {
    // Called by checkProgress with the mutex held. New bytes also withdraw a cancel that the
    // transfer has not yet noticed.
    if (shared.received > m_lastReceived) {
        m_lastReceived = shared.received;
        shared.cancel = false;
        // Counts this poll as the first. With a limit of 500, the cancel comes at the 499th empty
        // poll after it, or at the 500th when no byte ever arrived and the count began at 0.
        m_stallPolls = 1;
        return;
    }
    if (m_stallPolls >= m_stallPollLimit - 1)
        shared.cancel = true;
    ++m_stallPolls;
}

void DownloadResourceClass::downloadSuccess() {
    const eng::RefPtr<DownloadResourceClass> self(this); // the queue may hold the last reference
    DataCenter& data = *DataCenter::shared();
    // The record is updated and the queue entry taken out before the notification, so observers
    // see the finished state.
    data.setLevelDownload(m_themeIndex, DataCenter::kDownloaded);
    data.popDownVec(this);
    eng::NotificationCenter::getInstance().postNotification(notify::kOneLevelDownloadOver);
}

void DownloadResourceClass::downloadFailure() {
    // Keeps the object alive through popDownVec, as in downloadSuccess. Here the notification goes
    // out first, while the record and the queue are still unchanged.
    const eng::RefPtr<DownloadResourceClass> self(this);
    eng::NotificationCenter::getInstance().postNotification(notify::kCleanLevelDownload);
    DataCenter& data = *DataCenter::shared();
    data.setLevelDownload(m_themeIndex, DataCenter::kNotDownloaded);
    data.popDownVec(this);
    eng::messageBox().show(kFailureText, kFailureTitle);
}

int DownloadResourceClass::getPercent() const {
    std::lock_guard lock(g_mutex);
    // Before download() there is no Shared, and the answer is 0.
    return m_shared ? m_shared->percent : 0;
}
