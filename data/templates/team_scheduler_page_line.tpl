<tr>[%DAY_1][%DAY_2][%DAY_3][%DAY_4][%DAY_5][%DAY_6][%DAY_7]</tr>
