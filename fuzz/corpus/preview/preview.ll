TESSARO-PREVIEW 1
page|210|297
item|0|20|30|10|0|Liberation Sans|10|00|0|0|0.2|-1|Hallo\pWelt
