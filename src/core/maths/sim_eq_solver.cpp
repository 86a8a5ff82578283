/*
 * Solves for the unknowns in three passes: forward elimination with the largest remaining
 * coefficient as pivot, back substitution, and reordering. Row and column swaps touch only the
 * index maps, so during the solve cells are reached through those maps. Solve works on its own
 * copy of the input.
 */
#include "core/maths/sim_eq_solver.h"

#include <cmath>

void SimEqSolver::SetNumRowsColumns(int nr, int nc) {
    // Old contents can stay, since Initialise refills the matrix and maps and Solve rewrites the
    // rest.
    if (nr == _nr && nc == _nc) return;
    _nr = nr;
    _nc = nc;
    _lm = FloatMatrix(nr, nc);
    _rm.assign(static_cast<size_t>(nr), 0);
    _cm.assign(static_cast<size_t>(nc), 0);
    _cmi.assign(static_cast<size_t>(nc), 0);
    _sv.assign(static_cast<size_t>(nr), 0);
}

void SimEqSolver::Initialise(const FloatMatrix& m) {
    SetNumRowsColumns(m.Rows(), m.Columns());
    for (int i = 0; i < _nr; ++i)
        for (int j = 0; j < _nc; ++j) _lm(i, j) = m(i, j);
    for (int i = 0; i < _nr; ++i) _rm[static_cast<size_t>(i)] = i;
    for (int j = 0; j < _nc; ++j) _cm[static_cast<size_t>(j)] = j;
    _pr = _pc = -1;
    _pv = 0;
}

void SimEqSolver::FindPivot(int sr) {
    _pr = _pc = -1;
    _pv = 0;
    // The right-hand side is never a pivot, so the columns stop at the last unknown.
    for (int i = sr; i < _nr; ++i)
        for (int j = sr; j < _nr; ++j) {
            const float value = _lm(_rm[static_cast<size_t>(i)], _cm[static_cast<size_t>(j)]);
            // The strict comparison keeps the first of equal candidates; _pv stays 0 when every
            // coefficient left is zero, and Solve then returns null.
            if (std::abs(value) > std::abs(_pv)) {
                _pr = i;
                _pc = j;
                _pv = value;
            }
        }
}

const std::vector<float>* SimEqSolver::Solve(const FloatMatrix& m) {
    Initialise(m);
    auto row = [this](int step) { return _rm[static_cast<size_t>(step)]; };
    auto column = [this](int step) { return _cm[static_cast<size_t>(step)]; };

    for (int sr = 0; sr < _nr; ++sr) {
        FindPivot(sr);
        if (_pv == 0) return nullptr;
        if (_pr != sr) std::swap(_rm[static_cast<size_t>(sr)], _rm[static_cast<size_t>(_pr)]);
        if (_pc != sr) std::swap(_cm[static_cast<size_t>(sr)], _cm[static_cast<size_t>(_pc)]);

        const int pivotRow = row(sr);
        _lm(pivotRow, column(sr)) = 1;
        // The pivot cell is already 1, but _pv still holds its old value for the division.
        for (int j = sr + 1; j < _nc; ++j) _lm(pivotRow, column(j)) /= _pv;

        if (sr == _nr - 1) break;
        for (int i = sr + 1; i < _nr; ++i) {
            const int r = row(i);
            const float b = _lm(r, column(sr));
            if (b == 0) continue;
            _lm(r, column(sr)) = 0;
            for (int j = sr + 1; j < _nc; ++j) _lm(r, column(j)) -= b * _lm(pivotRow, column(j));
        }
    }

    const int rhs = column(_nc - 1);
    // Last step first, so row i's right-hand side is final before the rows above use it.
    for (int i = _nr - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j) {
            const float a = _lm(row(j), column(i));
            if (a == 0) continue;
            _lm(row(j), column(i)) = 0;
            _lm(row(j), rhs) -= a * _lm(row(i), rhs);
        }

    for (int s = 0; s < _nc; ++s) _cmi[static_cast<size_t>(column(s))] = s;
    // _cmi inverts the column map. For x + 2y = 5 and 3x + 4y = 11 the pivot 4 puts y at step 0,
    // so y = 2 is read from there and x = 1 from step 1.
    for (int k = 0; k < _nr; ++k) _sv[static_cast<size_t>(k)] = _lm(row(_cmi[static_cast<size_t>(k)]), rhs);
    return &_sv;
}
