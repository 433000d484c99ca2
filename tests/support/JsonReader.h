/*
 * Parses a JSON text into a tree of JsonValue by recursive descent: read starts at the root, value
 * looks at one character and hands over to the method for that kind, and object and array call
 * value again for what they hold. The methods share one cursor, at, which only moves forward. Each
 * returns false on the first thing it cannot accept, and that false runs up through the callers,
 * so read gives either the whole tree or nothing.
 */
#pragma once

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A strict reader of JSON as RFC 8259 has it, for tests that read the game's
// JSON back: whitespace, objects, arrays, strings (escapes included), numbers,
// true, false and null; anything else, or anything after the value, fails.
struct JsonValue {
    // One struct serves all kinds: type tells which of the fields below was filled, and the others
    // keep their defaults.
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // An absent name gives one shared Null value instead of failing, so a chained lookup such as
    // v["a"]["b"] stays valid when a is absent. A member that is null looks the same here; has
    // tells the two apart.
    const JsonValue& operator[](const std::string& name) const {
        static const JsonValue missing;
        const auto found = members.find(name);
        return found == members.end() ? missing : found->second;
    }
    bool has(const std::string& name) const { return members.count(name) == 1; }
    // Cuts the fraction off towards zero, so 2.9 gives 2; a value that is not a number gives 0.
    long long whole() const { return static_cast<long long>(number); }
};

class JsonReader {
public:
    // The value the whole text holds, or nothing when it is not JSON.
    static std::optional<JsonValue> read(const std::string& text) {
        JsonReader reader(text);
        JsonValue value;
        if (!reader.value(value)) return std::nullopt;
        reader.space();
        // Blanks alone may follow the value: this turns away "1 2", and also "truex", which word
        // accepts up to the x.
        if (reader.at != text.size()) return std::nullopt;
        return value;
    }

private:
    explicit JsonReader(const std::string& text) : text(text) {}

    void space() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }
    bool take(char c) {
        space();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool word(const char* w, JsonValue& out, JsonValue::Type type, bool flag) {
        const std::string expected(w);
        if (text.compare(at, expected.size(), expected) != 0) return false;
        at += expected.size();
        out.type = type;
        out.boolean = flag;
        return true;
    }
    bool value(JsonValue& out) {
        space();
        if (at >= text.size()) return false;
        const char c = text[at];
        if (c == '{') return object(out);
        if (c == '[') return array(out);
        if (c == '"') {
            out.type = JsonValue::Type::String;
            return string(out.text);
        }
        if (c == 't') return word("true", out, JsonValue::Type::Bool, true);
        if (c == 'f') return word("false", out, JsonValue::Type::Bool, false);
        if (c == 'n') return word("null", out, JsonValue::Type::Null, false);
        return numberValue(out);
    }
    bool object(JsonValue& out) {
        out.type = JsonValue::Type::Object;
        ++at;
        // The empty object is settled here because the loop insists on a member in each pass; that
        // is also why {"a":1,} fails, when string meets the brace.
        if (take('}')) return true;
        do {
            space();
            std::string name;
            if (!string(name) || !take(':')) return false;
            JsonValue member;
            // A repeated name fails the read, so neither value can quietly win over the other.
            if (!value(member) || out.members.count(name) != 0) return false;
            out.members.emplace(name, std::move(member));
        } while (take(','));
        return take('}');
    }
    bool array(JsonValue& out) {
        out.type = JsonValue::Type::Array;
        ++at;
        if (take(']')) return true;
        do {
            JsonValue item;
            if (!value(item)) return false;
            out.items.push_back(std::move(item));
        } while (take(','));
        return take(']');
    }
    bool string(std::string& out) {
        if (at >= text.size() || text[at] != '"') return false;
        ++at;
        while (at < text.size() && text[at] != '"') {
            // Unsigned, because where char is signed a UTF-8 byte above 0x7F would be negative and
            // fail the check for control characters.
            const unsigned char c = static_cast<unsigned char>(text[at++]);
            if (c < 0x20) return false;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at >= text.size()) return false;
            const char escape = text[at++];
            switch (escape) {
                case '"': case '\\': case '/': out += escape; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (at + 4 > text.size()) return false;
                    // strtol would also take blanks, a sign or 0x, so each of the four must be
                    // shown to be a hex digit first.
                    for (std::size_t i = at; i < at + 4; ++i)
                        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
                    const long code = std::strtol(text.substr(at, 4).c_str(), nullptr, 16);
                    at += 4;
                    // The tests read ASCII back; a code above it is kept as a mark.
                    out += code < 0x80 ? static_cast<char>(code) : '?';
                    break;
                }
                default: return false;
            }
        }
        if (at >= text.size()) return false;
        ++at;
        return true;
    }
    bool numberValue(JsonValue& out) {
        const std::size_t start = at;
        if (at < text.size() && text[at] == '-') ++at;
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        // A zero may not lead other digits: 01 fails, while 0, -0 and 0.5 pass.
        if (text[at] == '0' && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return false;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            return at > from;
        };
        // The result can be dropped: the check above has already found a digit here.
        digits();
        if (at < text.size() && text[at] == '.') {
            ++at;
            if (!digits()) return false;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (!digits()) return false;
        }
        out.type = JsonValue::Type::Number;
        // Converts just the characters accepted above, so strtod decides the value but not where
        // the number ends.
        out.number = std::strtod(text.substr(start, at - start).c_str(), nullptr);
        return true;
    }

    // A reference, so the text must outlive the reader; read keeps the reader within its own call.
    const std::string& text;
    std::size_t at = 0;
};
