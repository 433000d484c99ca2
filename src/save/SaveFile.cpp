#include "save/SaveFile.h"
void createSaveFile(int[24][24], Entity**, long double, int, int, int, int) {}
bool loadSaveFile(World*, long double*, int*, int*, int*) { return false; }
