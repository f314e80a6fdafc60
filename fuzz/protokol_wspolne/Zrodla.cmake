# The game protocol's plain C++ sources, built into each of its fuzz targets (the network
# library itself needs Qt).
set(protokol_zrodla
  ${PROJECT_SOURCE_DIR}/net/protokol/Ramki.cpp ${PROJECT_SOURCE_DIR}/net/protokol/Komunikaty.cpp
  ${PROJECT_SOURCE_DIR}/net/protokol/DaneGry.cpp ${PROJECT_SOURCE_DIR}/net/protokol/RuchySieci.cpp
  ${PROJECT_SOURCE_DIR}/net/protokol/HostGry.cpp ${PROJECT_SOURCE_DIR}/net/protokol/KlientGry.cpp)
set(protokol_naglowki ${PROJECT_SOURCE_DIR}/net ${PROJECT_SOURCE_DIR}/fuzz/protokol_wspolne)
