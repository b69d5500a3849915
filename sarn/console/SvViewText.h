#pragma once

#include "sarn/console/SvValueType.h"
#include "sarn/core/OstValue.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

// The texts of the value views "$", "f", "%", "r" and "*" of a state variable, shared by the
// console's reads and its notifications: display text under a format, units and percent as the
// framework's number text (precision 6, fixed, trailing zeros removed), "%" after the percent,
// and the raw value's own text. Listings use the stream forms instead (six significant figures).
//
// Reads supplies the values: display(), units(), normalized() and raw(); only what the view
// needs is read.
class SvViewText
{
public:
    // "true" or "false".
    static const char* truthText(bool value);

    static void appendUnits(double units, OstString& out);
    // The normalised value times 100, then "%".
    static void appendPercent(double normalized, OstString& out);
    static void appendStreamUnits(double units, OstString& out);
    static void appendStreamPercent(double normalized, OstString& out);

    // Appends the value of one of the views Display to All (or AllSvsDisplay to AllSvsAll, which
    // read alike), each value framed by the quote; "*" gives four quoted values separated by a
    // blank. Other views append nothing and read nothing.
    template <typename Reads>
    static void appendQuoted(SvValueType view, Reads& reads, const OstString& quote, OstString& out);

    // The single-SV view that an all-SVs view applies to each state variable (AllSvsDisplay ->
    // Display, ..., AllSvs -> Sv); other views unchanged.
    static SvValueType singleSvView(SvValueType view);
};

template <typename Reads>
void SvViewText::appendQuoted(SvValueType view, Reads& reads, const OstString& quote, OstString& out)
{
    const auto framed = [&](auto append) {
        out += quote;
        append();
        out += quote;
    };
    const auto display = [&] { out += reads.display(); };
    const auto units = [&] { appendUnits(reads.units(), out); };
    const auto percent = [&] { appendPercent(reads.normalized(), out); };
    const auto raw = [&] { out += reads.raw().toString(); };
    switch (singleSvView(view)) {
    case SvValueType::Sv:
    case SvValueType::Display:
        framed(display);
        break;
    case SvValueType::Units:
        framed(units);
        break;
    case SvValueType::Percent:
        framed(percent);
        break;
    case SvValueType::Raw:
        framed(raw);
        break;
    case SvValueType::All:
        framed(display);
        out += ' ';
        framed(units);
        out += ' ';
        framed(percent);
        out += ' ';
        framed(raw);
        break;
    default:
        break;
    }
}

} // namespace Sarn
