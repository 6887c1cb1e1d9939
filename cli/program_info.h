// The program's fixed identity texts, shared by every screen and message.
#pragma once

inline constexpr char ProgramName[] = "Quorvantelix";
inline constexpr char ProgramVersion[] = "2.8.7.0";
inline constexpr char BuildDate[] = "16-07-2026";
inline constexpr char MakerName[] = "Ysko";
inline constexpr char InitialReleaseDate[] = "29-03-2025";
