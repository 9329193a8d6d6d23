// What Copy Result and Copy Solution put on the clipboard for the start-up system.
#pragma once

constexpr char kStartupReport[] =
    "Matrix\r\n\r\nOrder = 3 , 3 \r\n\r\n"
    "Determinant = -117+j44 \r\n\r\n"
    "Values = \r\n\r\n//================================\r\n"
    "3+j4\r\n0\r\n0\r\n//--------------------------------\r\n"
    "0\r\n3+j4\r\n0\r\n//--------------------------------\r\n"
    "0\r\n0\r\n3+j4\r\n//--------------------------------\r\n";

constexpr char kStartupSolutionLines[] =
    "Det[A] = -117+j44\r\nx1 = 0.24-j0.32\r\nx2 = 0.48-j0.64\r\nx3 = 0.72-j0.96\r\n";
