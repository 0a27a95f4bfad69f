/*
 * Turns the seconds since a stored start moment into the two meter amounts. firstData puts that
 * moment into g_mapJackpot and the getters read only the map, so it must run first for a key in
 * each run.
 */
#include "Classes/Data/JackpotData.h"

#include "Classes/Rules/Cfg.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr double kGrandPerSecond = 11.1;
constexpr double kMajorPerSecond = 1.1;

double secondsSinceStart(const char* key) {
    const auto found = g_mapJackpot.find(key);
    const std::int64_t start = found != g_mapJackpot.end() ? found->second : 0;
    return static_cast<double>(cfg::getNowTime() - start);
}

} // namespace

void JackpotData::firstData(const char* key) {
    eng::UserDefault& store = eng::UserDefault::shared();
    double start = store.getDouble(key, 0.0);
    // 0 doubles as "nothing stored", so the clock is read and saved only then; later calls keep
    // the old start.
    if (start == 0) {
        start = static_cast<double>(cfg::getNowTime());
        store.setDouble(key, start);
        store.flush();
    }
    g_mapJackpot[key] = static_cast<std::int64_t>(start);
}

double JackpotData::getGrandData(const char* key) {
    // 100 seconds after the start this gives about 1110, and getMajorData about 110.
    return secondsSinceStart(key) * kGrandPerSecond;
}

double JackpotData::getMajorData(const char* key) {
    return secondsSinceStart(key) * kMajorPerSecond;
}

JackpotGrowth JackpotData::growth(const char* key) {
    return {getGrandData(key), getMajorData(key)};
}
