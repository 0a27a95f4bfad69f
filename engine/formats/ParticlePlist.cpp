/*
 * Turns the bytes of a particle plist into a ParticleConfig, or logs one fault and returns
 * nothing. parseParticlePlist parses the bytes, insists on a dictionary at the root and hands it
 * to a ParticleReader, which looks up keys one at a time and converts, checks and stores the
 * values. Optional keys that are missing keep the defaults already in the config, while
 * maxParticles and textureFileName must be present. The first failure stops the reading, and its
 * message travels back through the reader's fault().
 */
#include "engine/formats/ParticlePlist.h"

#include "engine/formats/FormatLog.h"
#include "engine/formats/PlistValue.h"

#include <cmath>

namespace eng {

namespace {

// Holds a reference to the dictionary, so the parsed plist must outlive the reader. Its helpers
// return false once a fault is stored, which lets the calls be chained with &&.
class ParticleReader {
public:
    explicit ParticleReader(const PlistValue& dict) : dict_(dict) {}

    // On false, `config` may be partly filled and should be dropped, as parseParticlePlist does.
    bool read(ParticleConfig& config) {
        float maxParticles = 0;
        // number() accepts a missing key, so presence is tested first; otherwise the fault would
        // speak of a 0 out of range.
        if (!dict_.find("maxParticles"))
            return setFault("no 'maxParticles'");
        if (!number("maxParticles", maxParticles))
            return false;
        // Tested as a float before the cast, which drops fractions: 0.5 is refused, while 1.9 is
        // accepted and becomes 1.
        if (maxParticles < 1 || maxParticles > ParticleConfig::kMaxParticles)
            return setFault("maxParticles " + faultNumber(maxParticles) + " is outside 1 to " +
                            std::to_string(ParticleConfig::kMaxParticles));
        config.maxParticles = static_cast<int>(maxParticles);

        // These start values apply when the keys are missing: mode 0, and blend factors 0x302 and
        // 0x303, both accepted by blendFactor().
        float emitterType = 0, blendSource = 770, blendDestination = 771;
        bool ok =
            number("duration", config.duration) && number("particleLifespan", config.life) &&
            number("particleLifespanVariance", config.lifeVariance) && number("angle", config.angle) &&
            number("angleVariance", config.angleVariance) && number("startParticleSize", config.startSize) &&
            number("startParticleSizeVariance", config.startSizeVariance) &&
            number("finishParticleSize", config.endSize) &&
            number("finishParticleSizeVariance", config.endSizeVariance) &&
            number("rotationStart", config.startSpin) &&
            number("rotationStartVariance", config.startSpinVariance) &&
            number("rotationEnd", config.endSpin) && number("rotationEndVariance", config.endSpinVariance) &&
            color("startColor", config.startColor) &&
            color("startColorVariance", config.startColorVariance) && color("finishColor", config.endColor) &&
            color("finishColorVariance", config.endColorVariance) &&
            number("sourcePositionx", config.sourceX) && number("sourcePositiony", config.sourceY) &&
            number("sourcePositionVariancex", config.sourceVarianceX) &&
            number("sourcePositionVariancey", config.sourceVarianceY) && number("emitterType", emitterType) &&
            number("blendFuncSource", blendSource) && number("blendFuncDestination", blendDestination);
        // Gravity and radius settings are both read whatever the emitter type, so a malformed
        // radius value also fails a gravity file.
        ok = ok && readGravity(config.gravity) && readRadius(config.radius);
        if (!ok)
            return false;
        if (emitterType != 0 && emitterType != 1)
            return setFault("emitterType must be 0 (gravity) or 1 (radius)");
        config.mode = emitterType == 0 ? ParticleConfig::Mode::Gravity : ParticleConfig::Mode::Radius;
        if (!blendFactor("blendFuncSource", blendSource, config.blendSource) ||
            !blendFactor("blendFuncDestination", blendDestination, config.blendDestination))
            return false;
        if (config.life < 0)
            return setFault("particleLifespan is negative");

        // The default rate keeps the pool full: 200 particles living 2 seconds give 100 a second.
        // A life of 0 gives rate 0 instead of a division by zero. An emissionRate key replaces
        // this result, so the default has to be set first.
        config.emissionRate = config.life > 0 ? config.maxParticles / config.life : 0;
        if (dict_.find("emissionRate") && !number("emissionRate", config.emissionRate))
            return false;
        if (config.emissionRate < 0)
            return setFault("emissionRate is negative");

        const PlistValue* texture = dict_.find("textureFileName");
        if (!texture || texture->kind != PlistValue::Kind::String || texture->text.empty())
            return setFault(dict_.find("textureImageData")
                                ? "no 'textureFileName' (embedded textureImageData is not supported)"
                                : "no 'textureFileName'");
        config.textureFile = texture->text;
        return true;
    }

    const std::string& fault() const { return fault_; }

private:
    bool readGravity(ParticleConfig::Gravity& gravity) {
        float rotationIsDir = 0;
        bool ok = number("gravityx", gravity.x) && number("gravityy", gravity.y) &&
                  number("speed", gravity.speed) && number("speedVariance", gravity.speedVariance) &&
                  number("radialAcceleration", gravity.radialAccel) &&
                  number("radialAccelVariance", gravity.radialAccelVariance) &&
                  number("tangentialAcceleration", gravity.tangentialAccel) &&
                  number("tangentialAccelVariance", gravity.tangentialAccelVariance) &&
                  number("rotationIsDir", rotationIsDir);
        gravity.rotationIsDir = rotationIsDir != 0;
        return ok;
    }

    bool readRadius(ParticleConfig::Radius& radius) {
        return number("maxRadius", radius.start) && number("maxRadiusVariance", radius.startVariance) &&
               number("minRadius", radius.end) && number("minRadiusVariance", radius.endVariance) &&
               number("rotatePerSecond", radius.rotatePerSecond) &&
               number("rotatePerSecondVariance", radius.rotatePerSecondVariance);
    }

    // Leaves `out` as it is when the key is missing.
    bool number(const char* key, float& out) {
        // The finite test comes after narrowing to float, so a number that turns infinite there is
        // refused along with NaN. Later range checks rely on this.
        const PlistValue* value = dict_.find(key);
        if (!value)
            return true;
        if (!value->isNumber() || !std::isfinite(static_cast<float>(value->number)))
            return setFault(std::string("'") + key + "' is not a number");
        out = static_cast<float>(value->number);
        return true;
    }

    // Builds four keys from the prefix: "startColor" reads "startColorRed" through
    // "startColorAlpha". A missing channel keeps its default by itself.
    bool color(const std::string& prefix, ParticleColor& out) {
        return number((prefix + "Red").c_str(), out.r) && number((prefix + "Green").c_str(), out.g) &&
               number((prefix + "Blue").c_str(), out.b) && number((prefix + "Alpha").c_str(), out.a);
    }

    // The blend factors a GL-style renderer knows: 0, 1 and 0x300 to 0x308.
    bool blendFactor(const char* key, float value, int& out) {
        // The floor test refuses fractions such as 768.5, so the cast below loses nothing.
        if (value != 0 && value != 1 && !(value >= 0x300 && value <= 0x308 && value == std::floor(value)))
            return setFault(std::string("'") + key + "' is not a blend factor");
        out = static_cast<int>(value);
        return true;
    }

    // Always returns false, so a caller can store the message and fail in one return statement.
    bool setFault(std::string text) {
        fault_ = std::move(text);
        return false;
    }

    const PlistValue& dict_;
    std::string fault_;
};

} // namespace

std::optional<ParticleConfig> parseParticlePlist(std::string_view fileName, std::string_view bytes) {
    std::string fault;
    std::optional<PlistValue> root = parsePlist(bytes, fault);
    if (root && root->kind != PlistValue::Kind::Dict)
        fault = "the root value is not a <dict>";
    // Covers both a failed parse and a root of the wrong kind, which sets `fault` although `root`
    // holds a value.
    if (!root || !fault.empty()) {
        logBadFile(fileName, fault);
        return std::nullopt;
    }
    ParticleConfig config;
    ParticleReader reader(*root);
    if (!reader.read(config)) {
        logBadFile(fileName, reader.fault());
        return std::nullopt;
    }
    return config;
}

} // namespace eng
