<div class="recap">
<div class="subject"><!--RECAP_SUBJECT_START-->[%SUBJECT]<!--RECAP_SUBJECT_END--></div>
<div class="text"><!--RECAP_TEXT_START-->[%RECAP]<!--RECAP_TEXT_END--></div>
</div>