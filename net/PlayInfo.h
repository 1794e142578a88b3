#pragma once
// The 368-byte play record; filled in by the network work.
