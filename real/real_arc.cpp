// Arc sine, arc cosine and arc tangents. The arc tangents are written as B + sign * atan (n/d)
// with 0 < n <= d and B one of 0, pi/2 and pi; atan (n/d) comes from a table of atan (j/64)
// and a short polynomial for the rest, atan (n/d) = atan (c) + atan ((n - c d) / (d + c n)).
// The arc sine and cosine use a table of short polynomials for asin on [-0.66, 0.66] and the
// half-angle form beyond. The large parts are added exactly and everything else is summed
// apart, so the result is rounded essentially once.
#include <cmath>
#include <cstdint>

#include "real/double_bits.h"
#include "real/double_double.h"
#include "real/fpu.h"
#include "real/real_trig.h"

namespace {

constexpr DoubleDouble kZero = {0.0, 0.0};
constexpr DoubleDouble kPiDd = {2.0 * kHalfPi.hi, 2.0 * kHalfPi.lo};
constexpr double kQuarterPi = 0.5 * kHalfPi.hi;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

// Up to this, asin x = x (1 + s (x^2)) directly (x^2 <= 7/16, the table's reach); beyond,
// the half-angle form, which needs the table up to (1 - 0.66) / 2 only.
constexpr double kArcSineDirect = 0.66;

// Below this, atan x and asin x round to x, and a ratio's arc tangent is the ratio.
constexpr double kTinyRatio = 0x1p-27;
// A quotient of two magnitudes further apart than this is below 2^-60 and only rounds B.
constexpr int kFarApart = 60;

// The arc tangent's table: atan (j / kAtanPoints) for j = 0 ... kAtanPoints, high and low
// parts (tools/atan_table.py). Quotients below the point kFirstReducedPoint take the direct
// polynomial instead, so that the reduction below always meets the conditions it needs.
constexpr int kAtanPoints = 64;
constexpr int kFirstReducedPoint = 4;
constexpr DoubleDouble kAtanTable[kAtanPoints + 1] = {
    {0.0, 0.0},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// atan q = q + q^3 (kD[0] + kD[1] z + ... + kD[7] z^7), z = q^2, for q below 3.5/64: the
// series' terms 1/(2k + 1), cut where the rest is below 2^-75 of q. After the table's
// reduction, |t| <= 1/128, the first three serve: the terms left out are below 2^-66 and the
// coefficients' roundings count even less.
constexpr double kD[8] = {-0x1.5555555555555p-2, 0x1.999999999999ap-3, -0x1.2492492492492p-3,
                          0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                          -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5};

// asin y = y (1 + s (z)), z = y^2 <= 7/16: the series s as one short polynomial per 1/64 of z,
// row j around j/64 in d = z - j/64 (tools/asin_table.py). Each row's error is below 2^-57,
// absolute, where s is at most 0.093; row 0 has no constant and its error is relative to s.
constexpr int kArcSineSteps = 64;
constexpr double kArcSineRows[29][8] = {
    {0.0, 0x1.5555555555555p-3, 0x1.3333333333331p-4, 0x1.6db6db6db92c6p-5,
     0x1.f1c71c63e3c55p-6, 0x1.6e8bb6b9a398cp-6, 0x1.1c4044eded5c9p-6, 0x1.d418e697c1e66p-7},
    {0x1.57c18253c3c18p-9, 0x1.5a3385d5c7ba5p-3, 0x1.3bf51056f666bp-4, 0x1.7dba76b193d1cp-5,
     0x1.07be4afb41015p-5, 0x1.8a69fcb4e8691p-6, 0x1.36b49fa1c9d91p-6, 0x1.fbe7283a75ea6p-7},
    {0x1.5a397cf0f1bc2p-8, 0x1.5f3581be7b08bp-3, 0x1.4519ddf1ae56cp-4, 0x1.8eb4b6eeb16ffp-5,
     0x1.17bc8538a6ef2p-5, 0x1.a8e39b4d5b673p-6, 0x1.5400675980615p-6, 0x1.1a4eec265c373p-6},
    {0x1.058e3ef82ba62p-7, 0x1.645ce0ab901bap-3, 0x1.4ea79c34fc7e8p-4, 0x1.a0b8ac091d9cap-5,
     0x1.28f9bab33cf41p-5, 0x1.ca4306cd7ccc0p-6, 0x1.7498cffb5272fp-6, 0x1.3a5d939be1e12p-6},
    {0x1.5f4e705c3e68fp-7, 0x1.69ab5325bc359p-3, 0x1.58a4c3097aaffp-4, 0x1.b3db36068de0dp-5,
     0x1.3b94820c2a31bp-5, 0x1.eedc82219037ep-6, 0x1.98ed0966052fbp-6, 0x1.5eada87d1c4e1p-6},
    {0x1.ba67506064f4ep-7, 0x1.6f22a497b2ec0p-3, 0x1.63184d8a79e0bp-4, 0x1.c83339cba4c1ep-5,
     0x1.4faef32465fc5p-5, 0x1.0b87c0668114ap-5, 0x1.c17d17f5fffdfp-6, 0x1.87e57b738dbd8p-6},
    {0x1.0b71a997fefb2p-6, 0x1.74c4bd7412f9dp-3, 0x1.6e09c6d2b731ep-4, 0x1.ddd9dcdae53d1p-5,
     0x1.656f1f5459ab2p-5, 0x1.21a42e359a9f9p-5, 0x1.eedcb8d6beb80p-6, 0x1.b6c830a1eea68p-6},
    {0x1.3a66b5792f321p-6, 0x1.7a93a5917200bp-3, 0x1.7981584731c74p-4, 0x1.f4eac9276710fp-5,
     0x1.7cff9c2ab6ef3p-5, 0x1.3a012b06f4c10p-5, 0x1.10db6aa019d1fp-5, 0x1.ec3b5cdda5937p-6},
    {0x1.6a1887fac5ab8p-6, 0x1.809186c2e57ddp-3, 0x1.8587d99442e48p-4, 0x1.06c23d1e75c62p-4,
     0x1.969023f0afb04p-5, 0x1.54e4f920ec523p-5, 0x1.2d68d1aec8117p-5, 0x1.14a6ed66fdfb3p-5},
    {0x1.9a8d24c3b232bp-6, 0x1.86c0afb447a74p-3, 0x1.9226e29948e2ep-4, 0x1.13e44a9be2967p-4,
     0x1.b2564fd50d711p-5, 0x1.729fe0dbf8cebp-5, 0x1.4d89cd75c111ap-5, 0x1.37a0116b0c26fp-5},
    {0x1.cbcadbc79802dp-6, 0x1.8d2397127aebap-3, 0x1.9f68df88da5c4p-4, 0x1.21ee26a590185p-4,
     0x1.d08e7066c6818p-5, 0x1.938dd64673084p-5, 0x1.71c4b66b516a8p-5, 0x1.5fc7423b9890fp-5},
    {0x1.fdd84e7dd8760p-6, 0x1.93bcdf091cca5p-3, 0x1.ad59278edc4f1p-4, 0x1.30f46b730f8cfp-4,
     0x1.f17c89fb4f821p-5, 0x1.b8186d8ed7d54p-5, 0x1.9ab69c69fbf61p-5, 0x1.8dfedcac8556dp-5},
    {0x1.185e3ac71c983p-5, 0x1.9a8f592078624p-3, 0x1.bc04165b57b92p-4, 0x1.410df5f58450dp-4,
     0x1.0ab6bde4056dap-4, 0x1.e0b92ec4d057ap-5, 0x1.c917a56699564p-5, 0x1.c3553596802c7p-5},
    {0x1.323f537ff7e7fp-5, 0x1.a19e0a8823b7fp-3, 0x1.cb772900f9d27p-4, 0x1.525431f1ac34ap-4,
     0x1.1e5c2cf37037cp-4, 0x1.06fe2eb229471p-4, 0x1.fdc05e7dcef7cp-5, 0x1.00871c25b5309p-4},
    {0x1.4c934e7cc3e46p-5, 0x1.a8ec30dc93890p-3, 0x1.dbc11ea950752p-4, 0x1.64e371d66147ap-4,
     0x1.33e002230ebebp-4, 0x1.2042268200036p-4, 0x1.1cd81cfc4df00p-4, 0x1.2457af5c74866p-4},
    {0x1.675e3e9101764p-5, 0x1.b07d4778263adp-3, 0x1.ecf21db7be24ep-4, 0x1.78db54662594ep-4,
     0x1.4b7a835d1db6cp-4, 0x1.3c86b15957cbfp-4, 0x1.3f0ac250f8ceap-4, 0x1.4e075325868edp-4},
    {0x1.82a4705ae6cb1p-5, 0x1.b8550d62bfb6dp-3, 0x1.ff1bde0fa3e47p-4, 0x1.8e5f3ab69f884p-4,
     0x1.656be8955c8bdp-4, 0x1.5c397538a0e03p-4, 0x1.662b98943e1e7p-4, 0x1.7eb2aaaf1f1a9p-4},
    {0x1.9e6a6eb25939dp-5, 0x1.c0778bf62233cp-3, 0x1.0928eca9b260bp-3, 0x1.a596d18e051f9p-4,
     0x1.81fdad241c617p-4, 0x1.7fda792321108p-4, 0x1.93107969320b0p-4, 0x1.b7b3d2e4a9934p-4},
    {0x1.bab507887bfeep-5, 0x1.c8e91e50d41b1p-3, 0x1.1354c10cfe969p-3, 0x1.beaeb1ca9fcf9p-4,
     0x1.a18421c9d130ep-4, 0x1.a7ffb4a9bbaedp-4, 0x1.c6b921c447d05p-4, 0x1.fab15fbcfecefp-4},
    {0x1.d7895145a77dep-5, 0x1.d1ae79b5b844fp-3, 0x1.1e1d41a4c93aap-3, 0x1.d9d91c4bf196bp-4,
     0x1.c4604d7ed3e12p-4, 0x1.d55968ff6e968p-4, 0x1.012c47bf53b57p-3, 0x1.24d8b88f7cbcbp-3},
    {0x1.f4ecb0b5a733dp-5, 0x1.daccb6fbaa099p-3, 0x1.298f848057c30p-3, 0x1.f74ed6d20edf3p-4,
     0x1.eb022eb102264p-4, 0x1.045bbaf6e9f65p-3, 0x1.23b05e5083395p-3, 0x1.53990eb254ceep-3},
    {0x1.09726fca40d7fp-4, 0x1.e4495d36a1bb8p-3, 0x1.35ba0a603ed07p-3, 0x1.0ba8184207840p-3,
     0x1.0af5b9831d0ecp-3, 0x1.2187f58b010b6p-3, 0x1.4bc8b1f1edcf2p-3, 0x1.8b246d23ab7d0p-3},
    {0x1.18bbf9e870024p-4, 0x1.ee2a6dcb5ba37p-3, 0x1.42acef71c349ep-3, 0x1.1d131b2ddfc04p-3,
     0x1.22d960b9b9d3ep-3, 0x1.42c394318d97ep-3, 0x1.7a8557f6fe6d3p-3, 0x1.cd658f980d5d3p-3},
    {0x1.285633ce3fc6cp-4, 0x1.f87672277e643p-3, 0x1.507a23ed61954p-3, 0x1.301210d525537p-3,
     0x1.3d83dced3dd57p-3, 0x1.68bcfc79594c7p-3, 0x1.b1327fdfdd423p-3, 0x1.0e60d1605d07dp-2},
    {0x1.3844913386aa5p-4, 0x1.019a45b196218p-2, 0x1.5f35ae19bb29bp-3, 0x1.44d486b2f8ee7p-3,
     0x1.5b5beb7ae1ec8p-3, 0x1.94451a08d3b6dp-3, 0x1.f167a6dace368p-3, 0x1.3e1d70dd27ec5p-2},
    {0x1.488ac172400bfp-4, 0x1.0736420f1e958p-2, 0x1.6ef5f7896bb94p-3, 0x1.5b91010e87ba3p-3,
     0x1.7cda35eeadefcp-3, 0x1.c6574d93f3a12p-3, 0x1.1e8d937bc28dep-2, 0x1.77cf1985918eap-2},
    {0x1.592cb522d3f03p-4, 0x1.0d13727dd73c3p-2, 0x1.7fd427d523a1bp-3, 0x1.7486363e63bd3p-3,
     0x1.a28d0370f0098p-3, 0x1.0011b9665672bp-2, 0x1.4b5dc4db21819p-2, 0x1.bddfd5fa630d5p-2},
    {0x1.6a2ea46836e51p-4, 0x1.13368618f31fbp-2, 0x1.91ec8f9a12d81p-3, 0x1.8ffc8bcdb63f1p-3,
     0x1.cd1ccc9d539f1p-3, 0x1.218d4e9e00e88p-2, 0x1.80a8438f2244bp-2, 0x1.09b2da8f3a5a4p-1},
    {0x1.7b951606b3f2cp-4, 0x1.19a4a45f9bd30p-2, 0x1.a55f272f64dccp-3, 0x1.ae47e584f2b63p-3,
     0x1.fd51ef7148719p-3, 0x1.487f17ec55804p-2, 0x1.bfdb0e88609d1p-2, 0x1.2ff4a686e73e9p-1},
};

// s (z) = asin (y) / y - 1 for y = sqrt (z), 0 <= z <= 7/16, from the row of the nearest j/64.
double ArcSineSeries(double z) {
  const double shifted = z * kArcSineSteps + kIntegerShift;
  const double* c = kArcSineRows[ShiftedInteger(shifted)];
  const double d = z - (shifted - kIntegerShift) * (1.0 / kArcSineSteps);
  const double d2 = d * d;
  return ((c[0] + d * c[1]) + d2 * (c[2] + d * c[3])) +
         (d2 * d2) * ((c[4] + d * c[5]) + d2 * (c[6] + d * c[7]));
}

// About 1 / sqrt (w) for 0 <= w <= 1/4, to within 3.5 %, from w's bits alone; finite for w = 0.
double ReciprocalRootGuess(double w) {
  return DoubleOf(0x5fe6eb50c7b537a9ull - (BitsOf(w) >> 1));
}

// base + sign * 2 asin (sqrt (w)), w = (1 - a) / 2 for 0.66 < a <= 1: the half-angle form of
// asin a = pi/2 - 2 asin sqrt (w), (1 - a) / 2 being exact. With s the rounded square root,
// 2 asin sqrt (w) = 2 s (1 + series) + (w - s^2) / s (1 + series), and the last term, below
// an ulp of s, needs only a few bits: w - s^2 is formed exactly from s's halves (but for the
// square of the lower half, far below it) and divided by a guess at sqrt (w) from w's bits.
// Taking the halves' squares off w directly saves forming s * s and its error apart
// (ProductOfHalves), which costs this path some 6 %.
// The series and the guess run on w beside the square root.
double HalfAngle(double a, const DoubleDouble& base, double sign) {
  const double w = (1.0 - a) * 0.5;
  const double series = ArcSineSeries(w);
  const double guess = ReciprocalRootGuess(w);
  const double s = __builtin_sqrt(w);
  const DoubleDouble h = SplitByMask(s);
  const double rest = (((w - h.hi * h.hi) - (h.hi + h.hi) * h.lo) - h.lo * h.lo) * guess;
  // base is zero or above 2 s, so their sum is exact as two doubles.
  const double twice = sign * (s + s);
  const DoubleDouble sum = FastTwoSum(base.hi, twice);
  return sum.hi + ((sum.lo + (base.lo + twice * series)) + (sign * rest) * (1.0 + series));
}

// base + sign * atan (n / d) for 0 < n <= d, both between 2^-500 and 2^500: with q near
// n / d and c = j / kAtanPoints the nearest point of the table, atan q = atan c + atan t,
// t = (n - c d) / (d + c n), |t| <= 1/128. Numerator and denominator are formed exactly as
// pairs of doubles, and the quotient's own rounding, at most 2^-60 where atan c is smallest,
// is all that t loses; below the first point q itself is used, with its exact remainder.
inline double AngleOfQuotient(double n, double d, const DoubleDouble& base, double sign) {
  const double q = n / d;
  const double shifted = q * kAtanPoints + kIntegerShift;
  int j = ShiftedInteger(shifted);
  double tHi, tLo, tail;
  if (j < kFirstReducedPoint) {
    j = 0;
    const DoubleDouble p = TwoProduct(q, d);
    tHi = q;
    tLo = ((n - p.hi) - p.lo) / d;
    const double z = q * q;
    const double z2 = z * z, z4 = z2 * z2;
    const double low = (kD[0] + z * kD[1]) + z2 * (kD[2] + z * kD[3]);
    const double high = (kD[4] + z * kD[5]) + z2 * (kD[6] + z * kD[7]);
    tail = q * z * (low + z4 * high);
  } else {
    // c has at most 7 significant bits, so its products with the halves of n and d are exact,
    // and n lies within a factor of two of c times d's upper half, so their difference is too.
    const double c = (shifted - kIntegerShift) * (1.0 / kAtanPoints);
    const DoubleDouble dHalves = SplitByMask(d), nHalves = SplitByMask(n);
    const DoubleDouble num = TwoSum(n - c * dHalves.hi, -(c * dHalves.lo));
    const DoubleDouble upper = FastTwoSum(d, c * nHalves.hi);
    const DoubleDouble den = FastTwoSum(upper.hi, upper.lo + c * nHalves.lo);
    const double reciprocal = 1.0 / den.hi;
    tHi = num.hi / den.hi;
    tLo = (num.lo - tHi * den.lo) * reciprocal;
    const double z = tHi * tHi;
    tail = tHi * z * (kD[0] + z * (kD[1] + z * kD[2]));
  }
  const DoubleDouble& a = kAtanTable[j];
  const DoubleDouble s1 = TwoSum(base.hi, sign * a.hi);
  const DoubleDouble s2 = TwoSum(s1.hi, sign * tHi);
  return s2.hi + ((s1.lo + s2.lo) + (base.lo + sign * ((a.lo + tLo) + tail)));
}

// The unbiased exponent of a finite v > 0, subnormals included.
int ExponentOf(double v) {
  const uint64_t bits = BitsOf(v);
  const int biased = static_cast<int>(bits >> 52);
  if (biased != 0) return biased - 1023;
  return ExponentOf(v * 0x1p54) - 54;
}

// v * 2^e, exact whenever the result is normal; e may lie beyond a normal power of two.
double Scaled(double v, int e) {
  while (e > 1023) {
    v *= 0x1p1023;
    e -= 1023;
  }
  while (e < -1022) {
    v *= 0x1p-1022;
    e += 1022;
  }
  return v * PowerOfTwo(e);
}

// n / d for 0 < n, d finite with n / d below 2^-60, rounded once even where it is subnormal:
// the quotient of the two mantissas, then one scaling into place.
double TinyQuotient(double n, double d, int en, int ed) {
  const double q = Scaled(n, -en) / Scaled(d, -ed);
  const int e = en - ed;
  if (e < -1076) return 0.0;
  if (e < -1022) return StoredDouble(q * 0x1p-60) * PowerOfTwo(e + 60);
  return q * PowerOfTwo(e);
}

// The angle of (x, y) for finite nonzero magnitudes ay = |y|, ax = |x|, before y's sign.
double AngleOfPoint(double ay, double ax, bool xNegative) {
  // Below the diagonal the angle is atan (ay/ax) or pi minus it; above, pi/2 -+ atan (ax/ay).
  const bool steep = ay > ax;
  const double n = steep ? ax : ay;
  const double d = steep ? ay : ax;
  const DoubleDouble base = steep ? kHalfPi : (xNegative ? kPiDd : kZero);
  const double sign = steep == xNegative ? 1.0 : -1.0;
  if (n > d * 0x1p-60 && n > 0x1p-500 && d < 0x1p500) return AngleOfQuotient(n, d, base, sign);
  const int en = ExponentOf(n), ed = ExponentOf(d);
  if (ed - en > kFarApart) {
    if (base.hi == 0.0) return TinyQuotient(n, d, en, ed);
    return base.hi + (base.lo + sign * (n / d));
  }
  // Both scaled by the same power of two, d into [1, 2): the ratio is unchanged and its
  // remainder stays in the normal range.
  return AngleOfQuotient(Scaled(n, -ed), Scaled(d, -ed), base, sign);
}

double WithSignOf(double v, double x) { return x < 0 ? -v : v; }

// The NaN of an arc sine or cosine outside [-1, 1], computed as the C library computes it.
double OutsideDomain() {
  volatile double zero = 0.0;
  return zero / zero;
}

}  // namespace

double ArcTangent(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!(a >= kTinyRatio)) return x != x ? x + x : x;
  double angle;
  if (a <= 1.0) {
    angle = AngleOfQuotient(a, 1.0, kZero, 1.0);
  } else if (a <= 0x1p60) {
    angle = AngleOfQuotient(1.0, a, kHalfPi, -1.0);  // pi/2 - atan (1/a)
  } else {
    angle = kHalfPi.hi + (kHalfPi.lo - 1.0 / a);
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcTangent2(double y, double x) {
  EXPECT_DOUBLE_PRECISION();
  if (x != x || y != y) return x + y;
  const double ay = std::fabs(y), ax = std::fabs(x);
  const bool xNegative = std::signbit(x);
  double angle;
  if (ay == 0.0) {
    angle = xNegative ? kPiDd.hi : 0.0;
  } else if (ax == 0.0) {
    angle = kHalfPi.hi;
  } else if (std::isinf(ay)) {
    angle = std::isinf(ax) ? (xNegative ? kThreeQuarterPi : kQuarterPi) : kHalfPi.hi;
  } else if (std::isinf(ax)) {
    angle = xNegative ? kPiDd.hi : 0.0;
  } else {
    angle = AngleOfPoint(ay, ax, xNegative);
  }
  return StoredDouble(std::signbit(y) ? -angle : angle);
}

double ArcSine(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!(a <= 1.0)) return x != x ? x + x : OutsideDomain();
  if (a < kTinyRatio) return x;
  double angle;
  if (a <= kArcSineDirect) {
    angle = a + a * ArcSineSeries(a * a);
  } else {
    angle = HalfAngle(a, kHalfPi, -1.0);  // pi/2 - 2 asin y
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcCosine(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!(a <= 1.0)) return x != x ? x + x : OutsideDomain();
  double angle;
  if (a <= kArcSineDirect) {
    // acos x = pi/2 - asin x; |x| is below pi/2, so the first sum is exact.
    const double tail = x * ArcSineSeries(x * x);
    const DoubleDouble sum = FastTwoSum(kHalfPi.hi, -x);
    angle = sum.hi + (sum.lo + (kHalfPi.lo - tail));
  } else if (x > 0) {
    angle = HalfAngle(a, kZero, 1.0);  // acos a = 2 asin y
  } else {
    angle = HalfAngle(a, kPiDd, -1.0);  // acos (-a) = pi - 2 asin y
  }
  return StoredDouble(angle);
}
