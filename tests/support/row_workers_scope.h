#pragma once
// A scope with a given number of row workers; the count before it comes back at its end.

#include "core/row_workers.h"

class WithWorkers {
public:
    explicit WithWorkers(unsigned count) : saved_(rowWorkers()) { setRowWorkers(count); }
    ~WithWorkers() { setRowWorkers(saved_); }
    WithWorkers(const WithWorkers&) = delete;
    WithWorkers& operator=(const WithWorkers&) = delete;

private:
    unsigned saved_;
};
