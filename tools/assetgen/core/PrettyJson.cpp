/*
 * Serialises a JSON tree by recursion: a value is first dumped compactly, and the length of that
 * text plus its indent decides between one spaced line and an opened block whose members take the
 * same test one level deeper.
 */
#include "tools/assetgen/core/PrettyJson.h"

namespace ag {

namespace {

constexpr size_t kInlineWidth = 96;

void write(const nlohmann::ordered_json& j, int depth, std::string& out) {
    const std::string flat = j.dump();
    // The width is that of the compact dump, before separators are widened and without the key in
    // front: at depth 3 the indent takes 6, leaving 90 characters. Scalars and empty containers
    // stay whole at whatever length.
    if (!j.is_structured() || j.empty() || flat.size() + 2 * depth <= kInlineWidth) {
        // One line, with a space after each separator.
        bool inString = false, escaped = false;
        for (char c : flat) {
            out += c;
            if (inString) {
                escaped = !escaped && c == '\\';
                if (c == '"' && !escaped)
                    inString = false;
                continue;
            }
            if (c == '"')
                inString = true;
            else if (c == ',' || c == ':')
                out += ' ';
        }
        return;
    }
    const std::string indent(2 * (depth + 1), ' ');
    const bool object = j.is_object();
    out += object ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        out += indent;
        if (object)
            out += nlohmann::ordered_json(it.key()).dump() + ": ";
        write(*it, depth + 1, out);
        out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += std::string(2 * depth, ' ') + (object ? "}" : "]");
}

} // namespace

std::string prettyJson(const nlohmann::ordered_json& json) {
    std::string out;
    write(json, 0, out);
    return out + "\n";
}

} // namespace ag
