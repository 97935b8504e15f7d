// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniText.h"

#include <cstdint>

namespace tarvelin::launcher {

namespace {

// Reads the text of an INI file into a map from "section/key" to value, following QSettings' rules
// without using Qt. ParseIni takes one logical line after another from NextLine, which also finds
// the '=', and either changes the current section or stores a value. Keys and values are unescaped
// separately, both through TextBuilder, which joins UTF-16 halves into UTF-8. A single text that
// starts with '@' is then turned into the type it names. Input that breaks the rules is skipped or
// kept as text; nothing reports an error.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Gives a view into the same characters, so the text behind it must outlive the result.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point that is no surrogate half; Unit() sees to that. U+043E becomes D0 BE: 0x43E
// >> 6 is 0x10, and the low six bits are 0x3E.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A text built of UTF-8 runs and of the UTF-16 units that escapes give (a character beyond the
// first plane comes as two escaped halves); a half without its other half reads as U+FFFD, as
// Qt's conversion to UTF-8 gives it.
class TextBuilder {
public:
    void Bytes(std::string_view bytes) {
        // Bytes between two halves part them: the waiting one can no longer be completed.
        FlushHalf();
        text_ += bytes;
    }
    void Unit(char16_t unit) {
        if (unit >= 0xDC00 && unit <= 0xDFFF && high_) {
            // The pair D83C DF0D gives 0x10000 + (0x3C << 10) + 0x30D, which is U+1F30D.
            AppendUtf8(text_, 0x10000 + ((char32_t(high_) - 0xD800) << 10) + (unit - 0xDC00));
            high_ = 0;
            return;
        }
        // Whatever comes now does not complete the waiting half, so that one is written as U+FFFD
        // first.
        FlushHalf();
        if (unit >= 0xD800 && unit <= 0xDBFF)
            high_ = unit;
        else
            AppendUtf8(text_, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    // Trailing blanks that came after `limit` (a length of Take()'s text) are dropped.
    void ChopTrailingBlanks(std::size_t limit) {
        // A waiting half stands after the blanks already written, so once it is out they are no
        // longer trailing.
        FlushHalf();
        while (text_.size() > limit && (text_.back() == ' ' || text_.back() == '\t')) text_.pop_back();
    }
    // The length so far, a half still waiting left out (it is no blank).
    std::size_t Size() const { return text_.size(); }
    std::string Take() {
        FlushHalf();
        // The builder is not to be used again after this; UnescapedValue puts a new one in its
        // place.
        return std::move(text_);
    }

private:
    void FlushHalf() {
        // Zero can mean "none waiting" because a high half is at least 0xD800.
        if (high_) AppendUtf8(text_, 0xFFFD);
        high_ = 0;
    }
    std::string text_;
    char16_t high_ = 0;
};

// One logical line of the file from `pos` on, as QSettings splits them: a line ends at a newline
// or a semicolon outside quotes; a backslash takes the next character (a newline too) into the
// line; a line that starts with a semicolon is a comment. `equals` is the first '=' outside
// quotes, or npos.
bool NextLine(std::string_view data, std::size_t& pos, std::string_view& line, std::size_t& equals) {
    bool quoted = false;
    equals = std::string_view::npos;
    std::size_t start = pos;
    while (start < data.size() && IsSpace(data[start])) ++start;
    std::size_t i = start;
    while (i < data.size()) {
        // From here on i is one past c, so i == start + 1 means that c is the line's first
        // character.
        const char c = data[i++];
        if (c == '=') {
            if (!quoted && equals == std::string_view::npos) equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                // The line's end is left unread. The next call skips a newline as a blank, and
                // takes a semicolon as the start of a comment: "a=1;b=2" gives the line "a=1" and
                // nothing more.
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < data.size()) {
                // Taking the next character unseen keeps an escaped quote from opening or closing
                // quotes, and an escaped semicolon from ending the line.
                const char next = data[i++];
                // CR LF, or LF CR, is one line break and is taken whole.
                if (i < data.size() && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
            }
        } else if (c == '"') {
            // Newlines inside quotes belong to the line, so a quote that is never closed takes in
            // the rest of the data.
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
                while (i < data.size() && IsSpace(data[i])) ++i;
                // The line begins anew after the comment and the blanks that follow it, so
                // comments are never returned.
                start = i;
                equals = std::string_view::npos;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = data.substr(start, i - start);
    // Found as a place in the data, handed out as a place in the line.
    if (equals != std::string_view::npos) equals -= start;
    // A line ends only after its first character, so an empty one means that the data is used up.
    return !line.empty();
}

// A key or a section's name: %XX and %UXXXX stand for a character, a backslash for a slash.
std::string UnescapedKey(std::string_view key) {
    TextBuilder out;
    std::size_t i = 0;
    while (i < key.size()) {
        const char c = key[i];
        if (c == '\\') {
            out.Bytes("/");
            ++i;
            continue;
        }
        // A '%' at the very end has no digits to read and stands for itself.
        if (c != '%' || i + 1 == key.size()) {
            out.Bytes(key.substr(i, 1));
            ++i;
            continue;
        }
        // "%E9" takes two digits and "%U0416" four. Either gives a UTF-16 unit, not a byte, so
        // "%E9" is written as the two UTF-8 bytes of "é".
        std::size_t first = i + 1, digits = 2;
        if (key[first] == 'U') ++first, digits = 4;
        unsigned value = 0;
        bool ok = first + digits <= key.size();
        for (std::size_t d = 0; ok && d < digits; ++d) {
            const int digit = HexDigit(key[first + d]);
            ok = digit >= 0;
            value = value * 16 + unsigned(digit);
        }
        // Too few digits or a wrong one: only the '%' is taken, and what follows is read as
        // ordinary characters, so "%zz" stays "%zz".
        if (!ok) {
            out.Bytes("%");
            ++i;
            continue;
        }
        out.Unit(static_cast<char16_t>(value));
        i = first + digits;
    }
    return out.Take();
}

// The value's text or texts: quotes keep blanks and commas, escapes as in C (\xHHHH and octal give
// a UTF-16 unit), blanks round an unquoted text dropped, commas outside quotes make a list.
IniValue UnescapedValue(std::string_view raw) {
    static constexpr char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                          {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    IniValue value;
    TextBuilder text;
    bool list = false, inQuotes = false, quotedValue = false;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    };
    skipBlanks();
    // Text up to this length came before or from an escape or quotes and keeps its blanks. In a
    // value of "a", an escaped tab and two plain blanks, the limit is 2: the tab stays and the
    // blanks go.
    std::size_t chopLimit = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            // A lone backslash at the end is dropped.
            if (i >= raw.size()) break;
            const char e = raw[i++];
            bool simple = false;
            for (const auto& escape : escapes)
                if (e == escape[0]) {
                    text.Bytes(std::string_view(&escape[1], 1));
                    simple = true;
                }
            if (simple) {
                chopLimit = text.Size();
                continue;
            }
            if ((e == 'x' && i < raw.size() && HexDigit(raw[i]) >= 0) || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                char16_t unit = hex ? 0 : char16_t(e - '0');
                // Takes as many digits as follow, and the unit keeps the low 16 bits: \x12345
                // gives 0x2345. A hex digit meant as text right after the escape would be read as
                // part of it.
                while (i < raw.size()) {
                    const int digit = hex ? HexDigit(raw[i]) : (raw[i] >= '0' && raw[i] <= '7' ? raw[i] - '0' : -1);
                    if (digit < 0) break;
                    unit = static_cast<char16_t>(unit * (hex ? 16 : 8) + digit);
                    ++i;
                }
                text.Unit(unit);
                chopLimit = text.Size();
                continue;
            }
            if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) ++i;
            chopLimit = text.Size();  // anything else after a backslash is left out
        } else if (c == '"') {
            ++i;
            // Stays set until the next comma: an item with quotes anywhere in it has no trailing
            // blanks cut.
            quotedValue = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                // Blanks between the closing quote and a comma are not part of the text.
                skipBlanks();
                chopLimit = text.Size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quotedValue) text.ChopTrailingBlanks(chopLimit);
            // One comma is enough for a list, even with nothing after it: "a," has two items, the
            // second empty.
            list = true;
            value.items.push_back(text.Take());
            text = TextBuilder();
            quotedValue = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // Takes a whole run up to the next special character. The search starts one further on
            // because a comma inside quotes comes here too; it must be taken as text, or the loop
            // would not move.
            std::size_t end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',') ++end;
            text.Bytes(raw.substr(i, end - i));
            i = end;
        }
    }
    if (!quotedValue) text.ChopTrailingBlanks(chopLimit);
    if (list) {
        value.kind = IniValue::Kind::List;
        // The item after the last comma has no comma of its own to store it.
        value.items.push_back(text.Take());
        return value;
    }
    value.text = text.Take();
    return value;
}

// Latin-1 bytes of a UTF-8 text, as QString::toLatin1 gives them: '?' for what Latin-1 lacks.
std::string Latin1(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask leaves the lead byte's own bits: five for a length of 2, four for 3, three for
        // 4. C3 A9 gives 3, then 3 << 6 | 0x29, which is E9.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // False for a byte from 0x80 to 0xBF in the lead's place and for a character cut off by
        // the end of the text.
        bool whole = length == 1 ? lead < 0x80 : i + length <= utf8.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        bytes += whole && code <= 0xFF ? static_cast<char>(code) : '?';
        // After a broken character reading goes on at the very next byte, so a good character
        // behind it is not swallowed.
        i += whole ? length : 1;
    }
    return bytes;
}

// What a text that starts with '@' stands for (QSettings' stringToVariant).
void Typed(IniValue& value) {
    const std::string_view text = value.text;
    // Also makes sure that the text is not empty, which back() below needs.
    if (!StartsWith(text, "@")) return;
    if (text.back() == ')') {
        if (StartsWith(text, "@ByteArray(")) {
            value.kind = IniValue::Kind::Bytes;
            // 11 characters stand before the content and one after it: "@ByteArray(ab)" has 14,
            // which leaves 2.
            value.text = Latin1(text.substr(11, text.size() - 12));
            return;
        }
        if (StartsWith(text, "@String(")) {
            value.text = std::string(text.substr(8, text.size() - 9));
            return;
        }
        if (text == "@Invalid()") {
            value.kind = IniValue::Kind::Invalid;
            return;
        }
        for (const char* type : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
            if (StartsWith(text, type)) {
                // Only the kind is set; the text stays as written, type name and brackets
                // included.
                value.kind = IniValue::Kind::QtType;
                return;
            }
    }
    // A doubled '@' is how a text that really starts with one is written: "@@home" is "@home".
    if (StartsWith(text, "@@")) value.text.erase(0, 1);
}

}  // namespace

std::map<std::string, IniValue> ParseIni(std::string_view data) {
    std::map<std::string, IniValue> values;
    // The byte order mark is no blank; left in, it would become part of the first key or hide the
    // first section's '['.
    if (StartsWith(data, "\xEF\xBB\xBF")) data.remove_prefix(3);
    std::string section;
    std::size_t pos = 0, equals = 0;
    std::string_view line;
    while (NextLine(data, pos, line, equals)) {
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name; anything after the
            // bracket is ignored.
            std::string_view name = Trimmed(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            const auto named = [&](std::string_view general) {
                if (name.size() != general.size()) return false;
                // Setting bit 0x20 turns a capital Latin letter into its small one and leaves '%'
                // as it is, so case does not matter here.
                for (std::size_t k = 0; k < name.size(); ++k)
                    if ((name[k] | 0x20) != general[k]) return false;
                return true;
            };
            // Keys under [General] get no prefix, like those before the first section. [%General]
            // stands for a section really called that and keeps the case it is written in.
            if (named("general")) {
                section.clear();
            } else {
                section = named("%general") ? std::string(name.substr(1)) : UnescapedKey(name);
                section += '/';
            }
            continue;
        }
        if (equals == std::string_view::npos) continue;
        // The section already ends in a slash, so "width" under [window] becomes "window/width".
        const std::string key = section + UnescapedKey(Trimmed(line.substr(0, equals)));
        if (key.empty()) continue;  // QSettings gives nothing for it either
        IniValue value = UnescapedValue(line.substr(equals + 1));
        if (value.kind == IniValue::Kind::Text) Typed(value);
        // A key that comes again replaces the earlier value.
        values[key] = std::move(value);
    }
    return values;
}

}  // namespace tarvelin::launcher
