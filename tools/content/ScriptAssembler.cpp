/*
 * Converts script words to text and back. Both directions take opcode names and field positions
 * from the same script helpers, so a printed line can be read in again. assembleScript cleans each
 * line and hands it to assembleWord, and assembleOrDie wraps that for callers that cannot go on
 * after an error. Failures travel as a false result with an optional message.
 */
#include "content/ScriptAssembler.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "world/ScriptWord.h"

namespace content {

namespace {

int opByName(const std::string& name) {
    for (int op = 0; op < 16; ++op)
        if (name == script::opName(op)) return op;
    return -1;
}

bool readNumber(const std::string& s, long& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hexadecimal and, after a leading 0, octal, so "010" is 8. The end
    // check then rejects trailing characters, as in "12x".
    v = std::strtol(s.c_str(), &end, 0);
    return end && *end == '\0';
}

// Returns false so that callers can report and leave in one statement; a null error just drops the
// message.
bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

std::string disassembleWord(int32_t word) {
    const uint32_t w = static_cast<uint32_t>(word);
    const int op = script::opOf(w);
    std::ostringstream out;
    out << script::kindOf(w) << ' ' << script::conditionOf(w) << ' ' << script::opName(op);
    int n = 0;
    const script::Field* f = script::fieldsOf(op, n);
    for (int i = 0; i < n; ++i) out << ' ' << f[i].name << '=' << script::fieldValue(w, f[i]);
    // Set bits that no field shows are printed too, since they would otherwise be lost when the
    // line is assembled again.
    const uint32_t raw = w & script::unusedBits(op);
    if (raw != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%05X", raw);
        out << " raw=" << hex;
    }
    return out.str();
}

std::string disassembleScript(const std::vector<int32_t>& words) {
    std::string out;
    for (int32_t w : words) out += disassembleWord(w) + '\n';
    return out;
}

bool assembleWord(const std::string& line, int32_t& word, std::string* error) {
    std::istringstream in(line);
    std::string kindText, conditionText, opText;
    if (!(in >> kindText >> conditionText >> opText)) return fail(error, "expected: kind condition OPCODE fields");
    long kind = 0, condition = 0;
    if (!readNumber(kindText, kind) || kind < 0 || kind > 15) return fail(error, "kind must be 0-15");
    if (!readNumber(conditionText, condition) || condition < 0 || condition > 15)
        return fail(error, "condition must be 0-15");
    const int op = opByName(opText);
    if (op < 0) return fail(error, "unknown opcode " + opText);
    uint32_t w = (static_cast<uint32_t>(kind) << 28) | (static_cast<uint32_t>(condition) << 24) |
                 (static_cast<uint32_t>(op) << 20);
    int n = 0;
    const script::Field* fields = script::fieldsOf(op, n);
    std::string item;
    while (in >> item) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos) return fail(error, "expected name=value: " + item);
        const std::string name = item.substr(0, eq);
        long v = 0;
        if (!readNumber(item.substr(eq + 1), v)) return fail(error, "not a number: " + item);
        if (name == "raw") {
            const uint32_t allowed = script::unusedBits(op);
            // Raw bits may only fill the gaps between fields, so they cannot alter a value given
            // by name.
            if (v < 0 || (static_cast<uint32_t>(v) & ~allowed) != 0)
                return fail(error, "raw bits overlap the fields of " + opText);
            w |= static_cast<uint32_t>(v);
            continue;
        }
        const script::Field* f = nullptr;
        for (int i = 0; i < n; ++i)
            if (name == fields[i].name) f = &fields[i];
        if (!f) return fail(error, opText + " has no field " + name);
        // The number of values the field can hold: bits 0 to 4 give 32. A signed value is stored
        // plus 15, so there -15 becomes 0 and 16 becomes 31, the last that fits.
        const long width = 1L << (f->hi - f->lo + 1);
        const long stored = f->isSigned ? v + 15 : v;
        if (stored < 0 || stored >= width) return fail(error, "value out of range: " + item);
        w |= static_cast<uint32_t>(stored) << f->lo;
    }
    // The result is set only here, so a rejected line leaves the caller's word as it was.
    word = static_cast<int32_t>(w);
    return true;
}

bool assembleScript(const std::string& text, std::vector<int32_t>& words, std::string* error) {
    std::istringstream in(text);
    std::string line;
    std::vector<int32_t> out;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so an error names the line as it
        // stands in the text.
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        // The carriage return is in the set so that an empty line with Windows line ends also
        // counts as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        int32_t w = 0;
        std::string message;
        if (!assembleWord(line, w, &message)) return fail(error, "line " + std::to_string(number) + ": " + message);
        out.push_back(w);
    }
    // Words are gathered in a local list and appended after the last line has passed; what the
    // caller's vector already held stays in front.
    words.insert(words.end(), out.begin(), out.end());
    return true;
}

std::vector<int32_t> assembleOrDie(const std::string& text) {
    std::vector<int32_t> words;
    std::string error;
    if (!assembleScript(text, words, &error)) {
        std::fprintf(stderr, "script: %s\n", error.c_str());
        std::abort();
    }
    return words;
}

}  // namespace content
