/*
 * Defines the calculator state, initialised from kCalculatorStartUp.
 */
#include "calculator/calculator_records.h"

CalculatorState calculatorState = kCalculatorStartUp;
