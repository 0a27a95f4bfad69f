// Builds an XML property list (the format of sprite atlases and particle
// files) as text, one element per line with tab indents.
//
//   PlistWriter p;
//   p.beginDict();
//   p.key("format"); p.integer(2);
//   p.endDict();
//   std::string xml = p.finish();
#pragma once

#include <string>
#include <string_view>

namespace ag {

class PlistWriter {
public:
    PlistWriter();

    void beginDict();
    void endDict();
    void key(std::string_view name);
    void string(std::string_view value);
    void integer(long long value);
    void real(double value);
    void boolean(bool value);

    // Key and value in one call.
    void entry(std::string_view name, std::string_view value);
    void entry(std::string_view name, const char* value) { entry(name, std::string_view(value)); }
    void entry(std::string_view name, int value);
    void entry(std::string_view name, double value);
    void entry(std::string_view name, bool value);

    // The whole document; the writer must be back at the outermost level.
    std::string finish();

    // Numbers as the plist readers expect them: shortest exact form, no exponent
    // for the magnitudes used here.
    static std::string formatNumber(double value);

private:
    void line(std::string_view text);

    std::string out_;
    int depth_ = 0;
};

} // namespace ag
