// A window that shows a panel.
#pragma once

class Window {};
