#pragma once

#include "Model/parameters/QtPEQ.h"

#include <array>

// The parameters of up to 20 equaliser bands and the magnitude response of one band at a time:
// prep designs the band's biquad at 72 kHz, gainForFreq evaluates it in dB with a fast base-10
// logarithm. The mode picks the family of filter shapes the band types stand for.
class CurveCalculator
{
public:
    static constexpr int MaxBands = 20;
    static constexpr float SampleRate = 72000.0f;

    // Band types: peaking, low shelf, high shelf, low-pass, high-pass.
    enum BandType
    {
        Peaking = 0,
        LowShelf = 1,
        HighShelf = 2,
        LowPass = 3,
        HighPass = 4
    };

    struct Band
    {
        double q = 0.0;
        double slope = 0.0;
        double gain = 0.0; // dB
        double freq = 0.0; // Hz
        int type = Peaking;
    };

    // mode 1: the NESTRA family with Butterworth low- and high-pass; 2: Zulen; 3: REMBA;
    // others: Tesra peaking with NESTRA shelves.
    explicit CurveCalculator(int mode = 1)
        : m_mode(mode)
    {}

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    int bandCount() const { return m_bandCount; }
    void setBandCount(int count) { m_bandCount = count; }
    // Band i, 0 <= i < MaxBands.
    Band& band(int i) { return m_bands[static_cast<std::size_t>(i)]; }
    const Band& band(int i) const { return m_bands[static_cast<std::size_t>(i)]; }
    const QtPEQ::sBiquadCoefs& coefficients() const { return m_coefficients; }

    // The filter type band type t stands for in this calculator's mode.
    QtPEQ::eFilterType filterType(int bandType) const;
    // Designs band i's biquad (0 <= i < MaxBands). A band whose Q (peaking) or slope (other types)
    // is 0 is designed with gain 0.
    void prep(int i);
    // Magnitude response in dB of the prepared biquad at f Hz.
    float gainForFreq(float f) const { return magnitudeDbForFreq(f); }
    float magnitudeDbForFreq(float f) const;

    // log10 of x from the bits of a single-precision number and a cubic polynomial of its
    // mantissa; 0 counts as 2^-33.
    static float fastLog10(float x);

private:
    int m_mode = 1;
    QtPEQ::sBiquadCoefs m_coefficients;
    int m_bandCount = 0;
    float m_inverseSampleRate = 1.0f / SampleRate;
    std::array<Band, MaxBands> m_bands{};
};
