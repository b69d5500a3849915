#pragma once

#include <QString>

// Second-order (biquad) filter design for drawing equaliser curves: the five coefficients of one
// section from a filter type, frequency, gain and Q (or shelf slope), the bilinear transform of
// an analogue section, and the display names of the types.
namespace QtPEQ {

// One section, H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2), stored as
// b0, b1, b2, -a1, -a2 so that y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + na1 y[n-1] + na2 y[n-2].
struct sBiquadCoefs
{
    float b0 = 0.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float na1 = 0.0f;
    float na2 = 0.0f;
};

enum eFilterType
{
    Peaking = 0,
    PeakingNestra = 1,
    Bandpass = 2,
    Notch = 3,
    Lowpass1 = 4,
    Lowpass2 = 5,
    LowpassResonant = 6,
    Highpass1 = 7,
    Highpass2 = 8,
    HighpassResonant = 9,
    LowShelf1 = 10,
    LowShelf2 = 11,
    LowShelfNestra = 12,
    HighShelf1 = 13,
    HighShelf2 = 14,
    HighShelfNestra = 15,
    Allpass1 = 16,
    Allpass2 = 17,
    PeakingRemba = 18,
    Flat = 19,
    PeakingZulen = 20,
    PeakingTesra = 21,
    LowShelfZulen = 22,
    HighShelfZulen = 23,
};

// Designs a section of the given type at frequency F (Hz), gain G (dB) and quality Q (the shelf
// slope for the second-order shelves) for the sample rate fs into out. A type outside the
// enumeration, or a null out, writes nothing.
void FilterDesign(float F, float G, float Q, float fs, eFilterType type, sBiquadCoefs* out);

// The discrete-time section of H(s) = (B2 s^2 + B1 s + B0) / (A2 s^2 + A1 s + A0) by the bilinear
// transform without prewarping.
void BilinearTx2nd(float B2, float B1, float B0, float A2, float A1, float A0, float fs, sBiquadCoefs* out);

// "Peaking", "Low Shelf 1", ...; "NEEDS NAME" for a type outside the enumeration.
QString GetFilterName(eFilterType type);

} // namespace QtPEQ
