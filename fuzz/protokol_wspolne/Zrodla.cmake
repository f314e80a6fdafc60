# The game protocol's plain C++ sources, built into each of its fuzz targets (the network
# library itself needs Qt), and what they link besides the engine: libsodium for the table
# password's challenge.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET GLOBAL libsodium)
set(protokol_biblioteki quorvane_engine PkgConfig::SODIUM)
set(protokol_zrodla
  ${PROJECT_SOURCE_DIR}/net/protokol/Ramki.cpp ${PROJECT_SOURCE_DIR}/net/protokol/Komunikaty.cpp
  ${PROJECT_SOURCE_DIR}/net/protokol/DaneGry.cpp ${PROJECT_SOURCE_DIR}/net/protokol/RuchySieci.cpp
  ${PROJECT_SOURCE_DIR}/net/protokol/HostGry.cpp ${PROJECT_SOURCE_DIR}/net/protokol/KlientGry.cpp
  ${PROJECT_SOURCE_DIR}/net/protokol/HasloStolu.cpp
  ${PROJECT_SOURCE_DIR}/net/protokol/TabelaKomunikatow.cpp)
