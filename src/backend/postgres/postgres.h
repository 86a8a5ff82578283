#pragma once
// PostgreSQL for the backend, in a library of its own (`backend_postgres`) that only the programs serving a shared
// database link. Once a program has called `Postgres::Link()`, `Database::Open` and `Backend::Open` accept a
// "postgresql://" address.
namespace Postgres {

void Link();

}  // namespace Postgres
