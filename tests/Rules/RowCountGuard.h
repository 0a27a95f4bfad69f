#pragma once

#include "Classes/Rules/Globals.h"

// Sets g_nRowCount for one test and puts the old value back.
struct RowCountGuard {
    explicit RowCountGuard(int rows) : saved(g_nRowCount) { g_nRowCount = rows; }
    ~RowCountGuard() { g_nRowCount = saved; }
    RowCountGuard(const RowCountGuard&) = delete;
    RowCountGuard& operator=(const RowCountGuard&) = delete;
    int saved;
};
