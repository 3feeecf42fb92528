#include "core/step_driver.h"

void teachingStep(DriverEnv&) {}
void quickSolve(DriverEnv&) {}
void breakdownClick(DriverEnv&) {}
void stepBack(DriverEnv&) {}
