#pragma once

#include "Model/parameters/QtPEQ.h"

#include <cmath>
#include <complex>

// The magnitude in dB of a biquad at f Hz for the sample rate fs, evaluated exactly on the unit
// circle: the reference the drawn curves are checked against.
inline double biquadDb(const QtPEQ::sBiquadCoefs& c, double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f / fs);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> num = double(c.b0) + double(c.b1) * z1 + double(c.b2) * z2;
    const std::complex<double> den = 1.0 - double(c.na1) * z1 - double(c.na2) * z2;
    return 20.0 * std::log10(std::abs(num) / std::abs(den));
}
