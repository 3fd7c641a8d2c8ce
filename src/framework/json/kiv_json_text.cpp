// The text reader: one pass with a stack of open containers. Bare values keep their sign,
// decimal point and letters, so that the writer's bare negative ints read back.
#include <string>
#include "framework/json/kiv_json_alloc.h"
#include <vector>

#include "framework/json/kiv_json.h"
#include "framework/json/kiv_json_nodes.h"
#include "framework/json/kiv_json_utf8.h"
#include "platform/base/strings.h"

namespace Kivhold::Json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBareChar(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Offsets are zero-based byte positions while the message counts from one, so offset 0 reads as
// character 1.
std::string Where(std::size_t aAt) { return " (character " + std::to_string(aAt + 1) + ")"; }

// The four hex digits after "\u" at aAt, or a clear error.
unsigned ReadHex4(const std::string& aText, std::size_t aAt) {
    if (aAt + 4 > aText.size())
        throw KivJSONError("KivJSON Parse: \\u needs four hex digits, the text ends first" + Where(aAt));
    unsigned code = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int digit = HexValue(aText[aAt + k]);
        if (digit < 0) throw KivJSONError("KivJSON Parse: \\u needs four hex digits" + Where(aAt + k));
        // Each digit moves the earlier ones up four bits: 00E9 gives 0, 0, 14, then 14 * 16 + 9 =
        // 233.
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return code;
}

} // namespace

// Until the root closes, ctx is the top of stack, the container being filled. An opening bracket
// attaches its new node to the parent at once and the children arrive later through ctx, so copies
// of a node handle must refer to one node. Text without any bracket yields the default-constructed
// node.
KivJSONNode KivJSON::Parse(const std::string& aJSON) {
    // The tree only ever holds UTF-8: a broken sequence reads as U+FFFD.
    std::string repaired;
    // Both arms are lvalues, so valid input is read in place without a copy, and repaired is
    // declared outside to outlive the reference. After a repair, error positions count in the
    // repaired text.
    const std::string& text = Utf8::IsValid(aJSON) ? aJSON : (repaired = Utf8::Repair(aJSON));

    std::vector<KivJSONNode> stack;
    KivJSONNode ctx;
    std::string token;
    std::string tokenName;
    bool quoteMode = false;
    auto addLeaf = [&](const std::string& aName) {
        // An empty token adds nothing: once a nested container has closed, the comma or bracket
        // after it finds token empty and leaves no extra child.
        if (!token.empty() && ctx) ctx->Add(aName, Detail::MakeNode<KivJSONData>(std::move(token)));
        token.clear();
        tokenName.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '{':
            case '[': {
                if (quoteMode) {
                    token += c;
                    break;
                }
                KivJSONNode node;
                if (c == '{')
                    node = Detail::MakeNode<KivJSONObject>();
                else
                    node = Detail::MakeNode<KivJSONArray>();
                stack.push_back(node);
                if (ctx) ctx->Add(std::string(platform::TrimAscii(tokenName)), node);
                tokenName.clear();
                token.clear();
                ctx = std::move(node);
                break;
            }
            case '}':
            case ']':
                if (quoteMode) {
                    token += c;
                    break;
                }
                if (stack.empty()) throw KivJSONError("KivJSON Parse: To many closing brackets." + Where(i));
                // The pop comes first, but ctx still refers to the closing container, so a last
                // value with no comma after it, like 2 in [1,2], lands there. Only then does ctx
                // go back to the parent; when the root closes it stays, to be returned.
                stack.pop_back();
                addLeaf(std::string(platform::TrimAscii(tokenName)));
                if (!stack.empty()) ctx = stack.back();
                break;
            case ':':
                if (quoteMode) {
                    token += c;
                    break;
                }
                tokenName = std::move(token);
                token.clear();
                break;
            case ',':
                if (quoteMode) {
                    token += c;
                    break;
                }
                addLeaf(tokenName);
                break;
            case '"':
                // The quotes themselves are not stored: 12 and "12" reach the node as the same
                // text.
                quoteMode = !quoteMode;
                break;
            case '\r':
            case '\n':
                break;
            case '\\':
                if (!quoteMode) {
                    ++i;
                    break;
                }
                // A backslash as the last character leaves quoteMode on, so the check after the
                // loop throws.
                if (++i >= text.size()) break;
                switch (const char e = text[i]) {
                    case 'b': token += '\b'; break;
                    case 'f': token += '\f'; break;
                    case 'n': token += '\n'; break;
                    case 'r': token += '\r'; break;
                    case 't': token += '\t'; break;
                    case 'u': {
                        unsigned code = ReadHex4(text, i + 1);
                        i += 4;
                        if (code >= 0xD800 && code < 0xDC00 && i + 6 < text.size() && text[i + 1] == '\\' &&
                            text[i + 2] == 'u') {
                            const unsigned low = ReadHex4(text, i + 3);
                            if (low >= 0xDC00 && low < 0xE000) {
                                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                                i += 6;
                            }
                        }
                        Utf8::Append(token, code);
                        break;
                    }
                    default: token += e;
                }
                break;
            default:
                if (quoteMode || IsBareChar(c)) token += c;
        }
    }
    if (quoteMode) throw KivJSONError("KivJSON Parse: Quotation marks seems to be missed up.");
    if (!stack.empty())
        throw KivJSONError("KivJSON Parse: " + std::to_string(stack.size()) +
                           " bracket(s) are never closed; the text ends first" + Where(text.size()));
    return ctx;
}

} // namespace Kivhold::Json
