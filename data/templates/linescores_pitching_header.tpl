<table class="data">
<tr class="hd"><td class="l">[%Team]</td><td class="l"></td><td>IP</td><td>H</td><td>R</td><td>ER</td><td>BB</td><td>K</td><td>HR</td><td>PI</td><td>PS</td><td>ERA</td></tr>