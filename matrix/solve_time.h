// How long a solve takes: the written time model (one 10×10 determinant counts as one second,
// and the work grows with the factorial of the order), and the estimate of this solver on the
// running machine.
#pragma once

#include <cstdint>

#include "matrix/matrix_model.h"

// n! ÷ 10! seconds, formed in floating point as 1 × n × (n − 1) × … × 11; 1 up to order 10.
double EstimateSolveSeconds(int n);

// Expresses seconds in the largest unit that they exceed ("YEARS" of 365.25 days, "DAYS",
// "hours", "minutes"), else in "seconds"; a value exactly on a limit takes the smaller unit.
// The caller prints value with "%.4g". Always 1.
int ScaleSolveTime(double seconds, double& value, const char*& unit);

// The honest estimate of this solver on the running machine. The walk's products are counted
// exactly (DeterminantProducts, CramerProducts, from the order and the largest size its tables
// keep); each costs a unit of its mode, measured once per run, and, once the tables outgrow
// the cache, the time of the lookups that go to memory, which grows with the log of their size.

// The products of the determinant phase of order n (each a product of two factors) when
// minors up to size keptSize are kept (below 3: none; n − 1 or more: every size).
double DeterminantProducts(int n, int keptSize);
// The same for the Cramer phase, whose two tables keep minors up to keptSize.
double CramerProducts(int n, int keptSize);

// The measured cost of one product in each mode, with what it costs to find its factors.
struct SolveCalibration {
  bool measured;
  double realProductSeconds;
  double complexProductSeconds;
};

// Times a short solve in each mode (well under 100 ms in all); once per run: later calls do
// nothing.
void MeasureSolveSpeed(SolveCalibration& calibration);

struct SolveEstimate {
  double seconds;       // expected time of the whole solve on this machine
  bool fewerSizes;      // memory bound: the tables keep fewer sizes than the order could use
  int keptSize;         // largest minor size kept (by both phases)
  uint64_t tableBytes;  // memory the solve reserves
};

// The estimate of an order-n solve whose determinant and Cramer phases run in the given
// modes. Small orders, whose products cannot take a second even at kSlowestProductSeconds
// each, are estimated without measuring (seconds is then that bound, below 1); larger ones
// measure first unless calibration already is.
SolveEstimate EstimateSolve(int n, bool complexDeterminant, bool complexCramer,
                            SolveCalibration& calibration);
// The same for the model's system, the modes chosen from [A] and [b] as the solve chooses them.
SolveEstimate EstimateModelSolve(const MatrixModel& model, SolveCalibration& calibration);

// A bound on the cost of one product on any machine the programs run on.
constexpr double kSlowestProductSeconds = 2e-6;
