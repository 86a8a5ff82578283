#pragma once
// A small dense matrix of floats, and the solver of linear equations that the line helpers use.
#include <vector>

class FloatMatrix {
public:
    FloatMatrix() = default;
    FloatMatrix(int rows, int columns) : _rows(rows), _columns(columns), _cells(static_cast<size_t>(rows * columns)) {}

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    float& operator()(int row, int column) { return _cells[static_cast<size_t>(row * _columns + column)]; }
    float operator()(int row, int column) const { return _cells[static_cast<size_t>(row * _columns + column)]; }

private:
    int _rows = 0;
    int _columns = 0;
    std::vector<float> _cells;
};

// Solves a system of linear equations given as an augmented matrix: one row per equation, one column per unknown
// and the right-hand side last. Gauss-Jordan elimination with complete pivoting, through row and column maps, so
// nothing is swapped in memory. The working arrays are kept while the dimensions stay the same, and `Solve`
// returns the solver's own solution array, which the next `Solve` overwrites.
//
//     MathHelper::SimEqSolver solver(2);
//     if (const auto* x = solver.Solve(system)) use((*x)[0], (*x)[1]);
class SimEqSolver {
public:
    SimEqSolver() = default;
    explicit SimEqSolver(int numEqs, int numUnknowns = -1) { SetSize(numEqs, numUnknowns); }
    void SetSize(int numEqs, int numUnknowns = -1) {
        SetNumRowsColumns(numEqs, (numUnknowns < 0 ? numEqs : numUnknowns) + 1);
    }

    // The unknowns in their column order, or none when the system is singular. `m` is not changed.
    const std::vector<float>* Solve(const FloatMatrix& m);

private:
    void SetNumRowsColumns(int nr, int nc);
    void Initialise(const FloatMatrix& m);
    void FindPivot(int sr);

    FloatMatrix _lm;
    int _nr = 0;
    int _nc = 0;
    std::vector<int> _rm;
    std::vector<int> _cm;
    std::vector<int> _cmi;
    int _pr = -1;
    int _pc = -1;
    float _pv = 0;
    std::vector<float> _sv;
};
