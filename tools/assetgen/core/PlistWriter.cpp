/*
 * Appends XML lines to one string while a depth counter sets the indent and catches unbalanced
 * dictionaries. The constructor writes the header, the calls in between add elements in the order
 * they are made, and finish returns the text with the closing tag. Only the nesting is checked:
 * pairing each key with one value is up to the caller, which the entry overloads make easy.
 */
#include "tools/assetgen/core/PlistWriter.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ag {

namespace {

// Escapes what XML reserves in element text; other bytes pass unchanged, so the text must already
// be UTF-8.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

PlistWriter::PlistWriter() {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

void PlistWriter::line(std::string_view text) {
    out_.append(static_cast<size_t>(depth_), '\t');
    out_ += text;
    out_ += '\n';
}

void PlistWriter::beginDict() {
    line("<dict>");
    ++depth_;
}

void PlistWriter::endDict() {
    if (depth_ == 0)
        throw std::logic_error("PlistWriter: endDict without beginDict");
    // Lowered before the line is written, so that the closing tag lines up with its opening one.
    --depth_;
    line("</dict>");
}

void PlistWriter::key(std::string_view name) {
    line("<key>" + escaped(name) + "</key>");
}

void PlistWriter::string(std::string_view value) {
    line("<string>" + escaped(value) + "</string>");
}

void PlistWriter::integer(long long value) {
    line("<integer>" + std::to_string(value) + "</integer>");
}

void PlistWriter::real(double value) {
    line("<real>" + formatNumber(value) + "</real>");
}

void PlistWriter::boolean(bool value) {
    line(value ? "<true/>" : "<false/>");
}

void PlistWriter::entry(std::string_view name, std::string_view value) {
    key(name);
    string(value);
}

void PlistWriter::entry(std::string_view name, int value) {
    key(name);
    integer(value);
}

void PlistWriter::entry(std::string_view name, double value) {
    key(name);
    real(value);
}

// A string literal would land here if the header had no const char* overload, because pointer to
// bool ranks above building a string_view.
void PlistWriter::entry(std::string_view name, bool value) {
    key(name);
    boolean(value);
}

std::string PlistWriter::finish() {
    if (depth_ != 0)
        throw std::logic_error("PlistWriter: unclosed dict");
    // The closing tag goes into the returned copy only, so the writer's own text stays as it was.
    return out_ + "</plist>\n";
}

std::string PlistWriter::formatNumber(double value) {
    if (!std::isfinite(value))
        throw std::logic_error("PlistWriter: number is not finite");
    // Whole numbers lose the decimal point, 2.0 becoming 2; the limit keeps the cast within long
    // long. Fractions are rounded to six decimals and lose their trailing zeros: 0.25 goes from
    // 0.250000 to 0.25.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", value);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

} // namespace ag
