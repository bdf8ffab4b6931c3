<table class="data">
<tr class="hd"><td class="l">[%Team]</td><td>AB</td><td>R</td><td>H</td><td>RBI</td><td>BB</td><td>K</td><td>LOB</td><td>AVG</td><td>HR</td><td>RBI</td></tr>