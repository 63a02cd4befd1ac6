#pragma once

namespace nbr {

// The two stress–strain diagrams of NBR 6118:2014, 8.2.10.1 and 17.2.2.
enum class StressBlock { Rectangular, ParabolaRectangle };

// The parameters that depend on the concrete class (strains as fractions).
struct ClassParameters {
  double ec2 = 0;     // strain where the parabola reaches its plateau
  double ecu = 0;     // ultimate strain of the most compressed fibre
  double n = 0;       // exponent of the parabola
  double lambda = 0;  // depth of the rectangular block as a fraction of x
  double alphaC = 0;  // stress of the rectangular block as a fraction of fcd
};

// For fck in MPa, up to 90; εc2 is held at εcu where the formula would pass it (C90).
ClassParameters ClassParametersOf(double fckMPa);

struct Concrete {
  double fckMPa = 0;
  double gammaC = 0;
  double fcd = 0;  // kN/cm²
  ClassParameters params;
};

// fcd from fck and γc, with the class of fck.
Concrete ConcreteOfFck(double fckMPa, double gammaC);
// fcd as given; the class is that of fck = fcd·γc.
Concrete ConcreteOfFcd(double fcdMPa, double gammaC);

}  // namespace nbr
