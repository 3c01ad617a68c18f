// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/temperature_registers.h"

#include "core/arithmetic_fault.h"
#include "core/double_precision_scope.h"

namespace tempconv {
namespace {

// -40 is where the Fahrenheit and Celsius scales agree, so that relation is
// always computed as: shift by 40, scale, shift back.
constexpr double Shift = 40.0;
constexpr double CelsiusFactor = 5.0;
constexpr double FahrenheitFactor = 9.0;

// Passing every intermediate result through a volatile double makes it a
// double: no wider register keeps extra bits or, on the x87, a wider exponent,
// so that a step beyond the largest double is infinite and flagged right there
// (see DoublePrecisionScope). It also pins the step's evaluation before the
// flag test that follows the conversion.
double Step(double value)
{
    volatile double settled = value;
    return settled;
}

double CelsiusFromFahrenheit(double fahrenheit)
{
    double value = Step(fahrenheit + Shift);
    value = Step(value * CelsiusFactor);
    value = Step(value / FahrenheitFactor);
    return Step(value - Shift);
}

double FahrenheitFromCelsius(double celsius)
{
    double value = Step(celsius + Shift);
    value = Step(value * FahrenheitFactor);
    value = Step(value / CelsiusFactor);
    return Step(value - Shift);
}

double CelsiusFromKelvin(double kelvin) { return Step(kelvin - KelvinOffset); }
double KelvinFromCelsius(double celsius) { return Step(celsius + KelvinOffset); }

double Converted(Scale source, Scale destination, double value)
{
    switch (source) {
    case Scale::Fahrenheit:
        return destination == Scale::Celsius ? CelsiusFromFahrenheit(value)
                                             : KelvinFromCelsius(CelsiusFromFahrenheit(value));
    case Scale::Celsius:
        return destination == Scale::Fahrenheit ? FahrenheitFromCelsius(value)
                                                : KelvinFromCelsius(value);
    case Scale::Kelvin:
        return destination == Scale::Celsius ? CelsiusFromKelvin(value)
                                             : FahrenheitFromCelsius(CelsiusFromKelvin(value));
    }
    return value;
}

} // namespace

double TemperatureRegisters::Read(Scale scale) const
{
    switch (scale) {
    case Scale::Fahrenheit: return F;
    case Scale::Celsius: return C;
    case Scale::Kelvin: return K;
    }
    return 0.0;
}

void TemperatureRegisters::Write(Scale scale, double value)
{
    switch (scale) {
    case Scale::Fahrenheit: F = value; return;
    case Scale::Celsius: C = value; return;
    case Scale::Kelvin: K = value; return;
    }
}

void TemperatureRegisters::Convert(Scale source, Scale destination, double number)
{
    const DoublePrecisionScope precision;
    Write(source, number);
    Write(destination, Converted(source, destination, Read(source)));
    TestArithmeticStatus();
}

} // namespace tempconv
