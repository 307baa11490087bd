#pragma once

namespace kb::process {

// Makes the process safe from how it was started. Call it first, before any library opens anything.
// - A standard stream that was closed is opened on /dev/null. Otherwise the next file or connection opened takes
//   its number, and a warning meant for standard error lands in it.
// - Writing to a pipe that nobody reads any more fails instead of ending the process; the line is lost.
// - An error that the display reports is told in one warning, where the display library would end the process.
//   The app then finds out by itself what it lacks, and says so.
void Guard();

}  // namespace kb::process
