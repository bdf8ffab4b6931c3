<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="l" colspan="[%COLSPAN]">Set: <select name="set" onchange="kwel_stats_jump(this, [%SETURL])">[%SET_OPTIONS]</select> Split: <select name="split" onchange="kwel_stats_jump(this, [%SPLITURL])">[%SPLIT_OPTIONS]</select></td></tr>
