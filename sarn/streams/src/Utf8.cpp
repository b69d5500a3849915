/*
 * Converts text between wide characters and UTF-8 and puts '?' where it meets a value or byte it
 * cannot convert, so neither direction fails. The wide-text encoder clears its output once, then
 * hands each element to the single-value encoder, which appends and reports 1 or 0 for the running
 * count. The decoder walks the bytes with two pieces of state, the bits gathered so far and the
 * number of continuation bytes still due.
 */
#include "sarn/streams/Utf8.h"

namespace Sarn {

// Appends without clearing, so calls can be chained on one string. Example: 0x20AC takes the
// three-byte branch and gives E2 82 AC.
int toUTF8(unsigned cp, std::string& out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0xFFFF) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back('?');
        return 0;
    }
    return 1;
}

// The result counts encoded elements, not bytes; a '?' substitute is in the output but not in the
// count.
int toUTF8(const wchar_t* text, unsigned long count, std::string& out)
{
    out.clear();
    int encoded = 0;
    for (unsigned long i = 0; i < count; ++i) {
        encoded += toUTF8(static_cast<unsigned>(text[i]), out);
    }
    return encoded;
}

unsigned long fromUTF8(const char* bytes, unsigned long length, std::wstring& out)
{
    out.clear();
    unsigned pending = 0; // continuation bytes still expected
    unsigned value = 0;
    for (unsigned long i = 0; i < length; ++i) {
        // The cast through unsigned char keeps bytes from 0x80 up in 128 to 255 where char is
        // signed; otherwise they would all reach the last branch.
        const unsigned byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            // A plain byte inside a sequence ends it: E2 41 gives '?' and then 'A'.
            if (pending > 0) {
                out.push_back(L'?');
            }
            out.push_back(static_cast<wchar_t>(byte));
            pending = 0;
        } else if (byte < 0xC0) {
            if (pending == 0) {
                out.push_back(L'?');
            } else {
                // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
                value = (value << 6) | (byte & 0x3F);
                if (--pending == 0) {
                    out.push_back(static_cast<wchar_t>(value));
                }
            }
        } else if (byte < 0xE0) {
            value = byte & 0x1F;
            pending = 1;
        } else if (byte < 0xF0) {
            value = byte & 0x0F;
            pending = 2;
        } else if (byte < 0xF8) {
            value = byte & 0x07;
            pending = 3;
        } else {
            out.push_back(L'?');
            pending = 0;
        }
    }
    if (pending > 0) {
        out.push_back(L'?');
    }
    return out.size();
}

} // namespace Sarn
