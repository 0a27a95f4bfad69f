/*
 * Fetches one URL into one file through a single libcurl easy handle, blocking the calling thread
 * until the transfer ends. transferToFile owns the handle and the open file; perform sets the
 * options, runs the transfer and turns its outcome into a result. The call-backs can only tell
 * libcurl to stop, so they leave the reason in the shared Transfer, and perform looks at those
 * reasons before it looks at libcurl's own code. A success is final only once the file has closed
 * without an error.
 */
#include "Classes/Download/TransferToFile.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace {

constexpr long kConnectTimeoutSeconds = 60;

// What the call-backs share with the transfer.
struct Transfer {
    CURL* curl = nullptr;
    std::FILE* file = nullptr;
    // Points at the caller's function, which outlives the blocking call. The function itself may
    // be empty, so perform tests it before installing reportProgress.
    const TransferProgress* progress = nullptr;
    long refusedStatus = 0; // the non-2xx answer whose body was refused
    int writeError = 0;     // errno of a failed write of the body
    std::int64_t maxBytes = 0;
    // Includes the chunk that breaks the limit, although that chunk is not written.
    std::int64_t written = 0;
    bool tooBig = false;
};

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

// Looks at the status on each chunk, before anything is written, so the body of an error answer
// never reaches the file.
size_t writeDataCallback(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    long status = 0;
    curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 0 && !isSuccess(status)) { // file:// has no status
        transfer->refusedStatus = status;
        return CURL_WRITEFUNC_ERROR;
    }
    const size_t bytes = size * count;
    transfer->written += static_cast<std::int64_t>(bytes);
    // The whole chunk is refused, not cut to fit: with maxBytes 100 and 90 written, a chunk of 20
    // makes 110 and stops the transfer, while a chunk of 10 makes exactly 100 and passes.
    if (transfer->written > transfer->maxBytes) { // a server that sent no size, or a wrong one
        transfer->tooBig = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        // perform takes a non-zero writeError as the sign of a failed write, so EIO stands in when
        // errno was left at 0.
        transfer->writeError = errno != 0 ? errno : EIO;
        return CURL_WRITEFUNC_ERROR;
    }
    return bytes;
}

// The two conventions are opposite: the caller returns true to go on, while libcurl goes on at 0
// and aborts at anything else.
int reportProgress(void* userData, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(userData);
    return (*transfer->progress)(total, now) ? 0 : 1;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TransferResult failure(std::string error, long status = 0) {
    return {false, status, false, std::move(error)};
}

TransferResult perform(Transfer& transfer, const TransferRequest& request) {
    CURL* curl = transfer.curl;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A redirect therefore arrives as a plain 3xx answer and fails like any other non-2xx status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caBundle.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caBundle.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // we run on a worker thread
    const TransferLimits& limits = request.limits;
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.deadlineSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeDataCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Calling an empty std::function would throw through libcurl's C code, so the call-back is
    // installed only when there is something to call.
    if (*transfer.progress) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A write call-back that stops the transfer also makes libcurl report a write error, so the
    // recorded reasons must be tested before the general check of the code, or the log would lose
    // the real cause.
    if (transfer.refusedStatus != 0)
        return failure("the server answered " + std::to_string(transfer.refusedStatus), status);
    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED)
        return failure("the pack is larger than " + std::to_string(request.limits.maxBytes) + " bytes",
                       status);
    if (transfer.writeError != 0)
        return failure("cannot write " + request.filePath + ": " + std::strerror(transfer.writeError),
                       status);
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return {false, status, true, "cancelled"};
    if (code != CURLE_OK)
        return failure(errorText[0] != '\0' ? errorText : curl_easy_strerror(code), status);
    if (status != 0 && !isSuccess(status)) // an error answer with no body
        return failure("the server answered " + std::to_string(status), status);
    return {true, status, false, {}};
}

} // namespace

TransferResult transferToFile(const TransferRequest& request, const TransferProgress& progress) {
    initialiseCurlOnce();
    Transfer transfer;
    transfer.progress = &progress;
    transfer.maxBytes = request.limits.maxBytes;
    transfer.curl = curl_easy_init();
    if (transfer.curl == nullptr)
        return failure("cannot create a transfer");
    transfer.file = std::fopen(request.filePath.c_str(), "wb");
    if (transfer.file == nullptr) {
        curl_easy_cleanup(transfer.curl);
        return failure("cannot open " + request.filePath + ": " + std::strerror(errno));
    }
    TransferResult result = perform(transfer, request);
    curl_easy_cleanup(transfer.curl);
    // fclose comes first in the condition so that it runs after failures too. Only a success is
    // turned into a failure here; an earlier error keeps its own message.
    if (std::fclose(transfer.file) != 0 && result.ok)
        result = failure("cannot write " + request.filePath + ": " + std::strerror(errno), result.httpStatus);
    // A failed transfer leaves no partial pack, but only a file of our own is removed: a device or a
    // link at that path (a test writes to /dev/full) is not ours to delete.
    std::error_code error;
    if (!result.ok &&
        std::filesystem::is_regular_file(std::filesystem::symlink_status(request.filePath, error)))
        std::remove(request.filePath.c_str());
    return result;
}
